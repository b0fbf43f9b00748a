/*
 * Switches a tank between standing, rolling and locked, and keeps its copies on other devices in
 * step. On the controlling device a command goes to Obey, which picks the next state and sends it
 * before going there; elsewhere FromRemoteMessage rebuilds the same state from the message. The
 * standing and locked states hold a fixed position and put the tank on it when entered, while the
 * rolling state reports wherever the tank is at that moment. A locked tank can only go on to
 * standing, so a new move has to wait for the unlock.
 */
#include "battlefield/tank/operating_states.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/tank.h"
#include "battlefield/tank/tank_gauges.h"
#include "data/commands.h"

namespace Game {
namespace {

constexpr int64_t CorrectDriftMs = 5000;

// Coordinates arrive from another device, so a point that is not near the map gives nothing, and
// the callers then keep the state they have.
std::optional<Vector2> ReadPosition(const RemoteMessage& message, std::string_view xKey, std::string_view yKey) {
    const Vector2 position{message.Data.GetFloat(xKey), message.Data.GetFloat(yKey)};
    if (!TileMapManager::Current().IsPositionNearMap(position)) return std::nullopt;
    return position;
}

}  // namespace

OperatingState::OperatingState(Tank& tank, bool isTimeAware) : State(isTimeAware), _tank(tank) {
    Bind(&OperatingState::ProcessTankCommand);
    Bind(&OperatingState::ProcessRemoteMessage);
}

Ref<IState> OperatingState::ProcessTankCommand(const TankCommand& command) {
    // Where the pilot is not the controller the command is dropped, and only remote messages
    // change the state.
    return _tank.Owner()->IsController() ? Obey(command) : Retain;
}

// `next` is sent before it has been entered, so its message can rest only on what its constructor
// was given and on where the tank is now.
Ref<IState> OperatingState::RemoteAndGoto(const Ref<OperatingState>& next) const {
    _tank.StatefulObj().Remote(*next);
    return next;
}

Ref<IState> OperatingStaticState::FromRemoteMessage(Tank& tank, const RemoteMessage& message) {
    if (const auto position = ReadPosition(message, "x", "y")) return Make<OperatingStaticState>(tank, *position);
    return Retain;
}

std::optional<RemoteMessage> OperatingStaticState::ToRemoteDto() const {
    return RemoteMessage{RemoteMessageType::OperatingStatic, MapData().Set("x", _position.x).Set("y", _position.y)};
}

Ref<IState> OperatingStaticState::Obey(const TankCommand& command) {
    if (command.FastIncreaseEn) _tank.IncreaseEn(Constants::EnIdleIncreasePerFrame);
    // The comparison with true matters because a command may leave LockOperation unset, which asks
    // for neither a lock nor an unlock.
    if (command.LockOperation == true) return RemoteAndGoto(Make<OperatingLockState>(_tank, _tank.GetPosition()));
    if (command.Direction && !command.Direction->IsCenter()) {
        // This clears the target of any unfinished glide, so the move and its message start from
        // the spot where the tank stands.
        _tank.PlaceAt(_tank.GetPosition());
        return RemoteAndGoto(Make<OperatingMoveState>(_tank, *command.Direction));
    }
    return Retain;
}

Ref<IState> OperatingStaticState::ProcessRemoteMessage(const RemoteMessage& message) {
    if (message.Type == RemoteMessageType::OperatingLock) return OperatingLockState::FromRemoteMessage(_tank, message);
    if (message.Type == RemoteMessageType::OperatingMove) return OperatingMoveState::FromRemoteMessage(_tank, message);
    return Retain;
}

void OperatingStaticState::OnEnter() {
    _tank.PlaceAt(_position);
    _tank.Body().Stop();
    _tank.Gauges().UpdateDirCirclePos(true);
}

Ref<IState> OperatingStaticState::OnEnterTime() {
    _tank.Gauges().UpdateAimingGuideLineRotation(true);
    return Retain;
}

Ref<IState> OperatingMoveState::FromRemoteMessage(Tank& tank, const RemoteMessage& message) {
    // The centre is only a placeholder. Follow fills in the real direction and places the tank
    // before the state is handed on; if it refuses the message, this new state is dropped and the
    // current one stays.
    const auto state = Make<OperatingMoveState>(tank, EightWay::Center);
    if (state->Follow(message)) return state;
    return Retain;
}

std::optional<RemoteMessage> OperatingMoveState::ToRemoteDto() const {
    return RemoteMessage{RemoteMessageType::OperatingMove,
                         MapData().Set("dx", _dir.X()).Set("dy", _dir.Y()).Set("x", _tank.X()).Set("y", _tank.Y())};
}

bool OperatingMoveState::Follow(const RemoteMessage& message) {
    const auto dir = EightWay::TryValueOf(message.Data.GetInt("dx"), message.Data.GetInt("dy"));
    const auto position = ReadPosition(message, "x", "y");
    // Both values are checked before either is used, so a message with a good direction and a bad
    // position changes nothing.
    if (!dir || !position) return false;
    _dir = *dir;
    _tank.PlaceAt(*position);
    return true;
}

Ref<IState> OperatingMoveState::Obey(const TankCommand& command) {
    if (command.LockOperation == true) return RemoteAndGoto(Make<OperatingLockState>(_tank, _tank.GetPosition()));
    if (!command.Direction) return Retain;
    if (command.Direction->IsCenter()) return RemoteAndGoto(Make<OperatingStaticState>(_tank, _tank.GetPosition()));
    // A turn changes this state in place instead of making a new one, so OnEnter does not run
    // again and the drift correction keeps its rhythm.
    _dir = *command.Direction;
    _tank.StatefulObj().Remote(*this);
    return Retain;
}

Ref<IState> OperatingMoveState::ProcessRemoteMessage(const RemoteMessage& message) {
    if (message.Type == RemoteMessageType::OperatingLock) return OperatingLockState::FromRemoteMessage(_tank, message);
    if (message.Type == RemoteMessageType::OperatingStatic) {
        return OperatingStaticState::FromRemoteMessage(_tank, message);
    }
    // A refusal by Follow can be ignored here, since the tank then simply rolls on as before.
    if (message.Type == RemoteMessageType::OperatingMove) Follow(message);
    return Retain;
}

void OperatingMoveState::OnEnter() {
    _tank.Body().Play();
    // Every 5000 ms the controlling device repeats its direction along with the current position.
    // The others jump to that position through Follow, which removes whatever distance has built
    // up between the copies.
    Repeat(&OperatingMoveState::CorrectDrift, CorrectDriftMs);
}

/// A computer pilot needs none of this: it gives its direction anew every second.
void OperatingMoveState::CorrectDrift() {
    if (!_tank.Owner()->IsComputer() && _tank.Owner()->IsController()) _tank.StatefulObj().Remote(*this);
}

Ref<IState> OperatingMoveState::OnEnterTime() {
    // Driving earns energy only on the controlling device, while the movement below runs on all of
    // them.
    if (_tank.Owner()->IsController()) _tank.IncreaseEn(Constants::EnMoveIncreasePerFrame);
    _tank.Gauges().UpdateDirCirclePos(true, _dir);
    _tank.Gauges().UpdateAimingGuideLineRotation(true);
    _tank.Move(_dir, DeltaTime());
    return Retain;
}

Ref<IState> OperatingLockState::FromRemoteMessage(Tank& tank, const RemoteMessage& message) {
    if (const auto position = ReadPosition(message, "tx", "ty")) return Make<OperatingLockState>(tank, *position);
    return Retain;
}

std::optional<RemoteMessage> OperatingLockState::ToRemoteDto() const {
    return RemoteMessage{RemoteMessageType::OperatingLock, MapData().Set("tx", _position.x).Set("ty", _position.y)};
}

Ref<IState> OperatingLockState::Obey(const TankCommand& command) {
    // Only an explicit false frees the tank. Directions given during the lock are not remembered,
    // so a tank that was rolling before comes out standing and needs a new direction.
    if (command.LockOperation == false) return RemoteAndGoto(Make<OperatingStaticState>(_tank, _tank.GetPosition()));
    return Retain;
}

Ref<IState> OperatingLockState::ProcessRemoteMessage(const RemoteMessage& message) {
    if (message.Type != RemoteMessageType::OperatingStatic) return Retain;
    return OperatingStaticState::FromRemoteMessage(_tank, message);
}

void OperatingLockState::OnEnter() {
    _tank.PlaceAt(_position);
    _tank.Body().Stop();
    // This state is not time aware and has no frame update, so both gauges are switched once here.
    // The standing state that follows switches them back.
    _tank.Gauges().UpdateDirCirclePos(false);
    _tank.Gauges().UpdateAimingGuideLineRotation(false);
}

}  // namespace Game
