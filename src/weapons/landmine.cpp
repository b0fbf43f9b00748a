/*
 * Takes a mine from laying through two armed states to its blast. Quiet and blinking change into
 * one another as tanks come and go, and either explodes when its fuse runs out, on contact, on
 * fatal damage or on a message. The shared checks for this sit in the armed base state. On the way
 * into the quiet state the mine's position is sent along, so that copies lie in the same spot.
 */
#include "weapons/landmine.h"

#include <algorithm>

#include "battlefield/map/tile_map_manager.h"
#include "weapons/explode_state.h"
#include "weapons/targets.h"

namespace Game {
namespace {

constexpr int IdleFuseMs = 6000;
// Each fuse counts from the start of its own state, so a tank that comes and goes puts the end off
// each time.
constexpr int WarningFuseMs = 4000;
constexpr int LookoutFrames = 6;
/// Long enough for a row of mines to go off one after the other.
constexpr int BlastDelayMs = 17;
constexpr PositionKeys Position{"_x", "_y"};

// Declared ahead, because the blinking state returns to the quiet one, which is defined below it.
Ref<IState> RemoteAndArm(Landmine& mine);
Ref<IState> ArmAsTold(Landmine& mine, const RemoteMessage& message);

class LandmineExplodeState final : public AbstractAmmoExplodeState {
public:
    explicit LandmineExplodeState(Landmine& mine) : AbstractAmmoExplodeState(mine) {}

private:
    void OnEnter() override {
        const float radius = _ammo.EffScale() * Landmine::ExplodeRadius();
        ShowWave(radius);
        _ammo.LeaveMap();
        // The neighbours are damaged only after this delay, so a row unrolls in steps and not in
        // one nested call: the fourth blast follows the first by about 51 ms.
        Delay([this, radius] { Detonate({.Radius = radius}); }, BlastDelayMs);
    }
};

/// What sets off a mine, whether it is lying quiet or blinking.
class LandmineArmedState : public AbstractAmmoContactState {
protected:
    explicit LandmineArmedState(Landmine& mine) : AbstractAmmoContactState(mine), _mine(mine) {
        Bind(&LandmineArmedState::ProcessRemoteMessage);
    }

    virtual Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) {
        return message.Type == RemoteMessageType::LandmineExplode ? Make<LandmineExplodeState>(_mine) : Retain;
    }

    Ref<IState> TestContact() {
        if (!EveryNthFrame(ContactFrames)) return Retain;
        for (ICollider* other : _collisionHandler.CollideUpdate(nullptr, false, ContactTolerance)) {
            if (other == &_mine) continue;
            // Ammunition of either side is left to TradeBlows; a tank sets the mine off only if it
            // is no partner, and anything else not at all.
            const bool isSetOff = IsAmmo(*other) ? TradeBlows(*other) : IsTank(*other) && !_mine.IsPartner(other);
            if (isSetOff) return RemoteAndExplode();
        }
        return Retain;
    }

    Ref<IState> RemoteAndExplode() const {
        return _mine.RemoteAndGoto({RemoteMessageType::LandmineExplode}, Make<LandmineExplodeState>(_mine));
    }

    Landmine& _mine;

private:
    /// No device waits for the controller here, but a copy that the same shot has missed must still be told.
    Ref<IState> OnDamaged(float damage, ICollider*) final {
        if (!_mine.ReduceHp(damage)) return Retain;
        _mine.Remote({RemoteMessageType::LandmineExplode});
        return Make<LandmineExplodeState>(_mine);
    }
};

class LandmineWarningState final : public LandmineArmedState {
public:
    explicit LandmineWarningState(Landmine& mine) : LandmineArmedState(mine) {}

private:
    // The running clip is the blinking; the quiet state stops it again at frame 0.
    void OnEnter() override { _mine.Play(); }

    Ref<IState> OnEnterTime() override {
        // The fuse comes first: once 4000 ms are over, the mine goes off even if the tank has just
        // left.
        if (Duration() >= WarningFuseMs) return RemoteAndExplode();
        if (EveryNthFrame(LookoutFrames) && !_mine.HasTankNearby()) return RemoteAndArm(_mine);
        return TestContact();
    }

    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) override {
        if (message.Type == RemoteMessageType::LandmineIdle) return ArmAsTold(_mine, message);
        // Passed on, or the blinking mine would miss the message to explode.
        return LandmineArmedState::ProcessRemoteMessage(message);
    }
};

class LandmineIdleState final : public LandmineArmedState {
public:
    explicit LandmineIdleState(Landmine& mine) : LandmineArmedState(mine) {}

private:
    void OnEnter() override {
        _mine.GotoAndStop(0);
        // Reached again each time the blinking ends, when the mine is already on the map.
        _mine.EnterMap(0);
    }

    Ref<IState> OnEnterTime() override {
        if (Duration() >= IdleFuseMs) return RemoteAndExplode();
        if (EveryNthFrame(LookoutFrames) && _mine.HasTankNearby()) {
            return _mine.RemoteAndGoto({RemoteMessageType::LandmineWarning}, Make<LandmineWarningState>(_mine));
        }
        return TestContact();
    }

    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) override {
        if (message.Type == RemoteMessageType::LandmineWarning) return Make<LandmineWarningState>(_mine);
        return LandmineArmedState::ProcessRemoteMessage(message);
    }
};

/// Only the laying is shown: the mine is not on the map yet.
class LandmineSettingState final : public AbstractAmmoRecyclableState {
public:
    explicit LandmineSettingState(Landmine& mine) : AbstractAmmoRecyclableState(mine), _mine(mine) {
        Bind(&LandmineSettingState::ProcessRemoteMessage);
    }

private:
    void OnEnter() override {
        _laying = Show(EffectFactory::Generate(_mine.SideArt("eff_landmineSetting"), _mine.GetPosition()));
    }

    /// Asked every frame, because this device may become the controller only after the laying is over.
    Ref<IState> OnEnterTime() override { return _laying->IsDisposed() ? RemoteAndArm(_mine) : Retain; }

    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) {
        return message.Type == RemoteMessageType::LandmineIdle ? ArmAsTold(_mine, message) : Retain;
    }

    Landmine& _mine;
    Ref<QorMovieClip> _laying;
};

Ref<IState> RemoteAndArm(Landmine& mine) {
    return mine.RemoteAndGoto(Position.Write(RemoteMessageType::LandmineIdle, mine.GetPosition()),
                              Make<LandmineIdleState>(mine));
}

Ref<IState> ArmAsTold(Landmine& mine, const RemoteMessage& message) {
    const std::optional<Vector2> position = Position.Read(message);
    // Without a readable position the mine stays in its present state.
    if (!position) return Retain;
    mine.PlaceAt(*position);
    return Make<LandmineIdleState>(mine);
}

}  // namespace

float Landmine::ExplodeRadius() { return 2.5f * TileMapManager::Current().TileWidth(); }

Landmine::Landmine(Launcher& launcher, const LaunchAmmoConfig& config)
    : AbstractAmmo(launcher, config, {"ammo_landmine", CollisionLayer::Lower}) {
    Stop();
    // Placed before Activate, since the first state shows the laying at the mine's position.
    PlaceAt(config.VehiclePosition);
    Activate(Make<LandmineSettingState>(*this));
}

bool Landmine::HasTankNearby() const {
    const auto neighbours = CollisionManager::GetCollidersNear(GetPosition(), ExplodeRadius(), nullptr);
    return std::ranges::any_of(neighbours, [this](const ICollider* other) {
        // The effect scale is left out here: with tiles 40 wide, a mine scaled by 2 looks out 100
        // far but blasts 200 far.
        return IsTank(*other) && Distance(other->GetPosition(), GetPosition()) < ExplodeRadius();
    });
}

}  // namespace Game
