/*
 * Flies a missile through two states: the constructor starts the fly state, and every way out of
 * that leads to the explode state. On the controller a planning step picks a target, stores the
 * next turning tile and sends it with the position; the copies take both from the message. The
 * time step then steers toward the stored tile, whichever side set it. Contact, damage, distance,
 * time, a message or the lack of any target ends the flight.
 */
#include "weapons/missile.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/movable_checkers.h"
#include "battlefield/tank/tank.h"
#include "display/easing.h"
#include "weapons/explode_state.h"
#include "weapons/weapon_effects.h"

namespace Game {
namespace {

constexpr int ReplanMs = 1000;
constexpr int MaxFlyableDuration = 10000;
constexpr float MaxFlyableDistance = 1600;
constexpr PositionKeys Position{"px", "py"};
// Stands for "no turning tile": the missile is not steered while it is stored.
constexpr Vector2Int NoTile = Constants::Vector2IntDummy;

/// All show: a missile does its damage by touch.
class MissileExplodeState final : public AbstractAmmoExplodeState {
public:
    explicit MissileExplodeState(Missile& missile) : AbstractAmmoExplodeState(missile, false) {}

private:
    void OnEnter() override {
        ShowBurst("eff_weaponExplode", _ammo.GetPosition());
        WeaponSounds::Play("snd_explode_mini", _ammo.CurrentLocation());
        _ammo.LeaveMap();
    }
};

class MissileFlyState final : public AbstractAmmoContactState {
public:
    explicit MissileFlyState(Missile& missile) : AbstractAmmoContactState(missile), _missile(missile) {
        Bind(&MissileFlyState::ProcessRemoteMessage);
    }

private:
    void OnEnter() override {
        _missile.EnterMap();
        // Without this the first step would count the way from the default position as distance
        // flown.
        _previousPosition = _missile.GetPosition();
        Delay(&MissileFlyState::Explode, MaxFlyableDuration);
        CalcAndSetTurningLocation();
    }

    Ref<IState> OnEnterTime() override {
        // Adds up the path, not the distance from the start, so a missile that circles runs out as
        // well. A jump made by PlaceAt on a message counts too.
        _distanceFlown += Distance(std::exchange(_previousPosition, _missile.GetPosition()), _missile.GetPosition());
        if (_distanceFlown >= MaxFlyableDistance) return Make<MissileExplodeState>(_missile);
        Easing::Scale(_missile, _missile.EffScale());
        if (EveryNthFrame(6)) TestContact();
        // TestContact may just have gone over to the explode state, and a state that is disposed
        // must not steer any more.
        if (!IsDisposed() && _turningLocation != NoTile) FollowRoute();
        return Retain;
    }

    Ref<IState> OnDamaged(float damage, ICollider*) override {
        return _missile.ReduceHp(damage) ? Make<MissileExplodeState>(_missile) : Retain;
    }

    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) {
        // A message without a position is dropped, whatever its type.
        const std::optional<Vector2> position = Position.Read(message);
        if (!position) return Retain;
        if (message.Type == RemoteMessageType::MissileExplode) {
            // Placed first, because the explode state shows its burst and plays its sound where
            // the missile is.
            _missile.PlaceAt(*position);
            return Make<MissileExplodeState>(_missile);
        }
        if (message.Type != RemoteMessageType::MissileFly) return Retain;

        // "ist" is true when the sender has no turning tile. The message then carries no "tlx" and
        // "tly", and the copy keeps the tile it had.
        if (!message.Data.GetBoolean("ist")) {
            const Vector2Int tile{message.Data.GetInt("tlx"), message.Data.GetInt("tly")};
            // A tile away from the map voids the whole message, so the position is not taken over
            // either.
            if (!TileMapManager::Current().IsTileNearMap(tile)) return Retain;
            _turningLocation = tile;
        }
        _missile.PlaceAt(*position);
        return Retain;
    }

    void TestContact() {
        for (ICollider* other : _collisionHandler.CollideUpdate(&_missile, true, _missile.Height() / 3)) {
            if (TradeBlows(*other)) RemoteAndExplode();
        }
    }

    void FollowRoute() {
        const TileMapManager& map = TileMapManager::Current();
        const Vector2 turn = map.CalcCenterPosOfTileLoc(_turningLocation);
        // Far from the turn, the missile heads for the centre of that tile. Once near, it flies
        // straight at an enemy on its own tile, or else plans anew without waiting for the next
        // interval.
        if (Distance(_missile.GetPosition(), turn) > map.MaxCheckDistance()) {
            return _missile.SteerToward(turn, DeltaTime());
        }

        const IBattleKey* enemy = ClosestEnemy();
        if (!enemy || enemy->CurrentLocation() != _missile.CurrentLocation()) return CalcAndSetTurningLocation();
        _missile.SteerToward(enemy->GetPosition(), DeltaTime());
        // The turn moves along with the missile, so if the enemy leaves the tile, the next step
        // measures from here and not from an old turn.
        _turningLocation = _missile.CurrentLocation();
    }

    void CalcAndSetTurningLocation() {
        // Re-armed before the returns below, so that planning goes on after a round that found no
        // turn. On a copy this is all that happens.
        Delay(&MissileFlyState::CalcAndSetTurningLocation, ReplanMs);
        if (!_missile.IsController()) return;

        const TileMapManager& map = TileMapManager::Current();
        const Vector2Int here = _missile.CurrentLocation();
        const IBattleKey* enemy = ClosestEnemy();
        // With no enemy to chase it wanders to a random flyable tile. If there is none of those
        // either, it explodes.
        const Vector2Int target = enemy ? enemy->CurrentLocation() : map.GetRandomFlyable(here, true);
        if (target == NoTile) return RemoteAndExplode();
        // May answer NoTile; then the missile is not steered until a later plan or message brings
        // a tile.
        _turningLocation = AStar::Instance().FindFirstFlyableTurningLocations(here, target, map.GetFlyableGrid(true));

        RemoteMessage message = Position.Write(RemoteMessageType::MissileFly, _missile.GetPosition());
        if (_turningLocation != NoTile) message.Data.Set("tlx", _turningLocation.x).Set("tly", _turningLocation.y);
        message.Data.Set("ist", _turningLocation == NoTile);
        _missile.Remote(std::move(message));
    }

    const IBattleKey* ClosestEnemy() const { return CollisionManager::GetNearestEnemy(_missile); }

    void RemoteAndExplode() {
        _missile.Remote(Position.Write(RemoteMessageType::MissileExplode, _missile.GetPosition()));
        Explode();
    }

    void Explode() { Goto(Make<MissileExplodeState>(_missile)); }

    Missile& _missile;
    Vector2Int _turningLocation = NoTile;
    Vector2 _previousPosition;
    float _distanceFlown = 0;
};

}  // namespace

Missile::Missile(Launcher& launcher, const LaunchAmmoConfig& config, const Model& model)
    : AbstractAmmo(launcher, config, {model.Art, CollisionLayer::Upper, model.Speed},
                   std::make_unique<TracingFlyableChecker>()) {
    SetAnchor(model.AnchorX, 0.5f);
    // It starts invisible at the shooter, and the fly state eases the scale up to EffScale().
    SetScale(0);
    PlaceAt(Shooter().GetPosition());
    FaceAim();
    // Comes last, since the fly state takes its first position and route from where the missile
    // has been placed.
    Activate(Make<MissileFlyState>(*this));
}

void Missile::SteerToward(Vector2 point, int64_t deltaTime) {
    const Vector2 direction = point - GetPosition();
    SetTargetRotation(MathUtils::CalcDegree(direction));
    UpdateRealRotation(0.1f);
    // The path goes straight toward the point, whichever way the nose is turned at the moment.
    Move(direction, deltaTime);
}

}  // namespace Game
