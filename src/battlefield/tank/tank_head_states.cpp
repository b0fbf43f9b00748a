/*
 * Holds the turret's state machine: ready, aiming, firing and shut down. Tank commands drive it on
 * the controlling device, which sends the next state to the others through RemoteAndGoto(); there,
 * ProcessRemoteMessage() rebuilds the state, mostly by way of Replay(). A plain shot returns to
 * ready at once, while an aimed one stays in the fire state until the tank's lock is lifted. The
 * keys written by each ToRemoteDto() are the ones that Replay() and ReadRotation() read, so they
 * must change together.
 */
#include "battlefield/tank/tank_head_states.h"

#include <cmath>
#include <limits>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/tank.h"
#include "battlefield/tank/tank_head_aiming_states.h"
#include "data/commands.h"
#include "framework/qor_log.h"
#include "framework/random_utils.h"

namespace Game {
namespace {

constexpr int64_t RestBeforeFastEnMs = 300;

// Where a turret merely looks is not worth a message each time: it is sent now and then, if it has changed enough.
constexpr int SyncHeadRotationDelayMin = 1000;
constexpr int SyncHeadRotationDelayMax = 5001;
constexpr float SyncHeadRotationMinDegrees = 30;

/// No turret winds up further than this.
constexpr float MaxRemoteDegrees = 1080;

// Gives nothing for a rotation beyond 1080 degrees either way: -1080 passes, 1081 does not. NaN
// also fails the comparison.
std::optional<float> ReadRotation(const RemoteMessage& message) {
    const float rotation = message.Data.GetFloat("rot");
    return std::abs(rotation) <= MaxRemoteDegrees ? std::optional(rotation) : std::nullopt;
}

}  // namespace

TankHeadState::TankHeadState(TankHead& head, bool isTimeAware) : State(isTimeAware), _head(head) {
    // The handlers are virtual, so binding them here once reaches the overrides of the derived
    // states.
    Bind(&TankHeadState::ProcessTankCommand);
    Bind(&TankHeadState::ProcessRemoteMessage);
}

// Asked afresh each time, because control can pass to this device in the middle of a state.
bool TankHeadState::IsController() const { return _head.Vehicle().Owner()->IsController(); }

float TankHeadState::AimOf(const TankCommand& command) const {
    // Without a point to aim at, the shot goes where the turret now looks. Otherwise it is the
    // direction from the tank: from (100, 100) to (200, 100) the vector is (100, 0).
    if (!command.AimingPosition) return _head.Rotation();
    return MathUtils::CalcDegree(*command.AimingPosition - _head.Vehicle().GetPosition());
}

Ref<IState> TankHeadState::RemoteAndGoto(const Ref<TankHeadState>& next) const {
    // The message is built from the next state before that state is entered, so its ToRemoteDto()
    // may use only what its constructor has set.
    _head.StatefulObj().Remote(*next);
    return next;
}

Ref<IState> TankHeadState::Fire(WeaponEquipIndex slot, float aim) const {
    // The count may have come from another player.
    const int count = _head.LaunchCount() % std::numeric_limits<int>::max() + 1;
    return RemoteAndGoto(
        Make<TankHeadFireState>(_head, TankHeadFireState::Shot{slot, aim, _head.Vehicle().GetPosition(), count}));
}

Ref<IState> TankHeadState::ShutdownIfAsked(const TankCommand& command) const {
    if (command.ShutdownOrReboot == ShutdownOrReboot::Shutdown) return Make<TankHeadShutdownState>(_head);
    return Retain;
}

Ref<IState> TankHeadState::Replay(const RemoteMessage& message) const {
    const MapData& data = message.Data;
    const auto slot = static_cast<WeaponEquipIndex>(data.GetInt("eqi"));
    const auto aim = ReadRotation(message);
    // Drops a message with an unusable rotation or a slot this turret lacks.
    // TankHeadFireState::OnEnter() relies on this, as it uses the launcher without a null check.
    if (!aim || !_head.Equipment(slot)) return Retain;

    switch (message.Type) {
        case RemoteMessageType::TankHeadAimingCross: return Make<TankHeadAimingCrossState>(_head, slot, *aim);
        case RemoteMessageType::TankHeadAimingDirection: return Make<TankHeadAimingDirectionState>(_head, slot, *aim);
        case RemoteMessageType::TankHeadAimingRadius: return Make<TankHeadAimingRadiusState>(_head, slot, *aim);
        case RemoteMessageType::TankHeadFire: {
            const TankHeadFireState::Shot shot{
                slot, *aim, {data.GetFloat("tx"), data.GetFloat("ty")}, data.GetInt("slc")};
            // The fire state moves the tank to this position, so a shot from far off the map is
            // ignored.
            if (!TileMapManager::Current().IsPositionNearMap(shot.TankPosition)) return Retain;
            return Make<TankHeadFireState>(_head, shot);
        }
        default: return Retain;
    }
}

std::optional<RemoteMessage> TankHeadReadyState::ToRemoteDto() const {
    return RemoteMessage{RemoteMessageType::TankHeadReady, MapData().Set("rot", _syncTargetRot)};
}

Ref<IState> TankHeadReadyState::ProcessTankCommand(const TankCommand& command) {
    if (command.TargetRotation) {
        // Remembered apart from the turret, for SyncRotation() to compare and send later.
        _syncTargetRot = *command.TargetRotation;
        _head.SetTargetRotation(_syncTargetRot);
    }
    // On the controlling device a launch order is taken before a shutdown in the same command.
    if (command.LaunchedEquipmentIndex != WeaponEquipIndex::Dummy && IsController()) return Launch(command);
    return ShutdownIfAsked(command);
}

Ref<IState> TankHeadReadyState::Launch(const TankCommand& command) {
    const WeaponEquipIndex slot = command.LaunchedEquipmentIndex;
    const IEquipment* equipment = _head.Equipment(slot);
    // A local order for a missing slot is a programming error and throws, whereas Replay() quietly
    // ignores one from a remote message.
    if (!equipment) throw std::out_of_range(QorLog::Str("TankHeadReadyState", "Launch: the turret has no such slot"));
    // A launcher that cannot launch now leaves the turret ready, and nothing is sent.
    if (!equipment->CanLaunch()) return Retain;

    const float aim = AimOf(command);
    switch (equipment->Type()) {
        // Aimed weapons first go through a state of their own, which later calls Fire(); the
        // default case fires at once.
        case WeaponType::SubAimingCross: return RemoteAndGoto(Make<TankHeadAimingCrossState>(_head, slot, aim));
        case WeaponType::SubAimingDirection: return RemoteAndGoto(Make<TankHeadAimingDirectionState>(_head, slot, aim));
        case WeaponType::SubAimingRadius: return RemoteAndGoto(Make<TankHeadAimingRadiusState>(_head, slot, aim));
        case WeaponType::SubAimingTile: throw QorLog::Error("TankHeadReadyState", "Launch: no turret aims at tiles");
        default: return Fire(slot, aim);
    }
}

Ref<IState> TankHeadReadyState::ProcessRemoteMessage(const RemoteMessage& message) {
    // When already ready, such a message only carries a new target rotation, and the turret eases
    // toward it. Aiming and firing messages go to Replay().
    if (message.Type != RemoteMessageType::TankHeadReady) return Replay(message);
    if (const auto rotation = ReadRotation(message)) _head.SetTargetRotation(*rotation);
    return Retain;
}

Ref<IState> TankHeadReadyState::OnEnterTime() {
    _head.UpdateRealRotation(0.25f);
    // Coming back from a shot or an aim makes a new ready state, so the rest of 300 ms begins
    // again.
    if (Duration() > RestBeforeFastEnMs && IsController()) _head.TriggerFastIncreaseEn();
    return Retain;
}

void TankHeadReadyState::ScheduleRotationSync() {
    // Runs once per call; SyncRotation() arms the next one. The random delay spreads out the
    // messages of several turrets.
    Delay(&TankHeadReadyState::SyncRotation, RandomUtils::Next(SyncHeadRotationDelayMin, SyncHeadRotationDelayMax));
}

void TankHeadReadyState::SyncRotation() {
    // Full turns are taken off first: from 10 to 400 compares 10 with 40, which is 30 and is sent.
    // From 10 to 35 is 25 and is not.
    const float turned = std::abs(std::fmod(_prevSyncTargetRot, 360.0f) - std::fmod(_syncTargetRot, 360.0f));
    if (turned >= SyncHeadRotationMinDegrees && IsController()) {
        _head.StatefulObj().Remote(*this);
        // Moves on only after sending, so that several small turns add up until they reach the
        // limit.
        _prevSyncTargetRot = _syncTargetRot;
    }
    // Armed again even on devices that do not control the tank, so that syncing goes on if control
    // passes to them.
    ScheduleRotationSync();
}

std::optional<RemoteMessage> TankHeadFireState::ToRemoteDto() const {
    return RemoteMessage{RemoteMessageType::TankHeadFire, MapData()
                                                              .Set("eqi", static_cast<int>(_shot.Slot))
                                                              .Set("rot", _shot.Aim)
                                                              .Set("slc", _shot.LaunchCount)
                                                              .Set("tx", _shot.TankPosition.x)
                                                              .Set("ty", _shot.TankPosition.y)};
}

void TankHeadFireState::OnEnter() {
    // Takes over the sender's number, so that ammunition gets the same id on each device and the
    // next shot counts on from it.
    _head.SyncLaunchCount(_shot.LaunchCount);
    _head.Face(_shot.Aim);
    // Turret and tank must be in place before LaunchPosition() is read below, since it is worked
    // out from both transforms.
    _head.Vehicle().PlaceAt(_shot.TankPosition);

    IEquipment& equipment = *_head.Equipment(_shot.Slot);
    // The turret's topic is the tank's with "_H" added, so launch 7 of a tank with topic "T" has
    // the id "T_H_7".
    equipment.LaunchAmmo({.AmmoId = _head.TopicId() + "_" + std::to_string(_shot.LaunchCount),
                          .AimingRadian = MathUtils::CalcRadian(_shot.Aim),
                          .LaunchPosition = _head.LaunchPosition(),
                          .VehiclePosition = _shot.TankPosition});
    if (equipment.IsDisposed()) return;  // The shot has ended the battle.
    equipment.PlayLaunchSound();
    _head.AddEffect(equipment.EffectConfig());
    // No message is needed here, because each device that replays the shot also takes this step.
    // An aimed shot waits for the unlock.
    if (!IsAimed(equipment.Type())) Goto(Make<TankHeadReadyState>(_head));
}

Ref<IState> TankHeadFireState::OnEnterTime() {
    // The device that should have lifted the lock has left the room, and this one has taken its place.
    if (_hasShotEnded && IsController()) _head.TriggerLockOperation(false);
    return Retain;
}

Ref<IState> TankHeadFireState::ProcessTankCommand(const TankCommand& command) {
    if (command.LockOperation == false) {
        if (IsController()) return RemoteAndGoto(Make<TankHeadReadyState>(_head));
        // A device not in control waits for the ready message, but notes the unlock in case it
        // takes over before one comes.
        _hasShotEnded = true;
    }
    return ShutdownIfAsked(command);
}

Ref<IState> TankHeadFireState::ProcessRemoteMessage(const RemoteMessage& message) {
    if (message.Type == RemoteMessageType::TankHeadReady) return Make<TankHeadReadyState>(_head);
    return Retain;
}

// Needs no time updates and binds no handler for remote messages, so aiming or firing messages do
// not move a shut down turret.
TankHeadShutdownState::TankHeadShutdownState(TankHead& head) : State(false), _head(head) {
    Bind(&TankHeadShutdownState::ProcessTankCommand);
}

Ref<IState> TankHeadShutdownState::ProcessTankCommand(const TankCommand& command) {
    // Only a reboot leads out; launch orders and new target rotations are dropped until then.
    if (command.ShutdownOrReboot == ShutdownOrReboot::Reboot) return Make<TankHeadReadyState>(_head);
    return Retain;
}

}  // namespace Game
