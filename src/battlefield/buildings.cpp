/*
 * Turns hits on bricks and castle wall parts into lost hit points. A building waits in its idle
 * state; a damage command counts only where its owner is the controller, and that device sends the
 * amount and the outcome to the others, whose idle states apply them. A destroyed building moves
 * on to the exploding state, which frees the tile and leaves dust behind. The current map must
 * exist first, for both the constructors and the exploding state use it.
 */
#include "battlefield/buildings.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/pilot.h"
#include "data/commands.h"
#include "data/remote_message.h"
#include "display/qor_sound_effect_manager.h"

namespace Game {
namespace {

constexpr int DefendersTeamId = 0;

/// The tile is free at once; the building lasts only until its dust has settled.
class BuildingExplodeState final : public State {
public:
    explicit BuildingExplodeState(AbstractBuilding& building) : State(false), _building(building) {}

private:
    void OnEnter() override {
        TileMapManager& map = TileMapManager::Current();
        // Once off its layer, the building is held by the dust alone, and ends with it if the map ends first.
        const auto dispose = [building = Ref(&_building)](QorMovieClip&) { building->Dispose(); };
        const auto dust = EffectFactory::Generate("eff_brickDestroyed", _building.GetPosition(), dispose, true);
        dust->SetScale(1.55f);
        dust->SetAlpha(0.75f);
        map.AddEffect(dust);

        map.UnmarkTileBuilding(_building.Location(), _building.TopicId());
        // Without a parent it is no longer on display, so HitTest rejects it although the object
        // lives on.
        _building.RemoveFromParent();
        QorSoundEffectManager::Instance().PlaySound("snd_explode_short", _building.Location(),
                                                    map.CameraCenterLocation());
    }

    AbstractBuilding& _building;
};

class BuildingIdleState final : public State {
public:
    explicit BuildingIdleState(AbstractBuilding& building) : State(false), _building(building) {
        Bind(&BuildingIdleState::ProcessDamageCommand);
        Bind(&BuildingIdleState::ProcessRemoteMessage);
    }

private:
    Ref<IState> ProcessDamageCommand(const DamageCommand& command) {
        return command.DamageValue > 0 && command.Hitter ? ReduceAndRemoteHp(command.DamageValue) : Retain;
    }

    Ref<IState> ReduceAndRemoteHp(float damage) {
        // Elsewhere the hit is dropped here, and the loss arrives as a remote message instead, so
        // it is not counted twice.
        if (!_building.Owner()->IsController()) return Retain;
        const bool isExplode = _building.ReduceHp(damage);
        RemoteMessage message{RemoteMessageType::BuildingIdle};
        // The message carries the loss, not what remains: a receiver subtracts it from its own
        // count.
        message.Data.Set("rh", damage).Set("ie", isExplode);
        _building.StatefulObj().Remote(std::move(message));
        if (isExplode) return Make<BuildingExplodeState>(_building);
        return Retain;
    }

    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) {
        const float damage = message.Data.GetFloat("rh");
        // NaN is not below 0, so that comparison alone would let it through to the hit points.
        if (message.Type != RemoteMessageType::BuildingIdle || damage < 0 || !std::isfinite(damage)) return Retain;
        if (message.Data.GetBoolean("ie")) return Make<BuildingExplodeState>(_building);
        _building.ReduceHp(damage);
        return Retain;
    }

    AbstractBuilding& _building;
};

// A RedBrick at tile (3, 4) gets "obj_redBrick_3_4", so buildings of one kind are told apart by
// their tile.
std::string TopicOf(std::string_view name, Vector2Int location) {
    return fmt::format("{}_{}_{}", name, location.x, location.y);
}

}  // namespace

AbstractBuilding::AbstractBuilding(const std::string& topicId, int teamId, Vector2Int location,
                                   const std::string& clipName)
    : StatefulMovieClip(topicId, clipName), _location(location), _pilot(Make<DummyPilot>(topicId + "_B", teamId)) {
    Stop();
    SetPosition(TileMapManager::Current().CalcCenterPosOfTileLoc(location));
}

float AbstractBuilding::Damage() const { return std::numeric_limits<float>::max(); }

void AbstractBuilding::OnDispose() {
    StatefulMovieClip::OnDispose();
    _pilot->Dispose();
}

Brick::Brick(const BrickKind& kind, Vector2Int location)
    : AbstractBuilding(TopicOf(kind.ClipName, location), DefaultTeamId, location, kind.ClipName),
      _originalHp(kind.Hp),
      _hp(kind.Hp) {
    TileMapManager::Current().MarkTileBuilding(location, TopicId());
    Activate(Make<BuildingIdleState>(*this));
}

bool Brick::ReduceHp(float value) {
    // Take a red brick of 12 points whose clip has 4 frames: that is 3 points a frame. A hit of 5
    // leaves 7, and 5 / 3 is cut down to frame 1. Counting at least one frame avoids a division by
    // zero.
    _hp = std::max(_hp - value, 0.0f);
    const float hpPerFrame = _originalHp / static_cast<float>(std::max(TotalFrames(), 1));
    GotoAndStop(static_cast<int>((_originalHp - _hp) / hpPerFrame));
    return _hp < 1;
}

CastleWallPart::CastleWallPart(Vector2Int location, int wallPartIndex)
    : AbstractBuilding(TopicOf("obj_castleWall", location), DefendersTeamId, location, "obj_castleWallH") {
    GotoAndStop(wallPartIndex);
    // Alpha plays no part in HitTest, so the part can be hit unseen.
    SetAlpha(0);
    TileMapManager::Current().MarkTileCastleWallPart(location);
    Activate(Make<BuildingIdleState>(*this));
}

// Returning false keeps the part in its idle state whatever the damage. Receivers of the remote
// message call this too, so the loss is also reported to the game topic there.
bool CastleWallPart::ReduceHp(float value) {
    StatefulObj().Send(Constants::QorGameTopicId, GameCommand{.CastleWallAttacked = value});
    return false;
}

}  // namespace Game
