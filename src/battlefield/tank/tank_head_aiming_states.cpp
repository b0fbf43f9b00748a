/*
 * Runs the stretch between ordering an aimed weapon and firing it. On entry the turret takes the
 * starting rotation and locks the tank, and the player's own tank also gets visuals on the map.
 * The base class handles commands and messages, while the derived states decide through
 * ChosenAim() which command is an order to fire. Only the controlling device leaves by its own
 * decision to fire or give up; others follow its remote messages, though a shutdown command ends
 * the aim on any of them.
 */
#include "battlefield/tank/tank_head_aiming_states.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/tank.h"
#include "data/commands.h"
#include "display/easing.h"

namespace Game {

TankHeadAimingState::TankHeadAimingState(TankHead& head, WeaponEquipIndex slot, float headRotation,
                                         RemoteMessageType kind)
    : TankHeadState(head, true),
      _equipIndex(slot),
      _headRotation(headRotation),
      _kind(kind),
      _equipment(head.Equipment(slot)) {}

// Sends the rotation at which the aim began, not the present one, so a replay starts from the same
// pose.
std::optional<RemoteMessage> TankHeadAimingState::ToRemoteDto() const {
    return RemoteMessage{_kind, MapData().Set("eqi", static_cast<int>(_equipIndex)).Set("rot", _headRotation)};
}

void TankHeadAimingState::OnEnter() {
    _head.Face(_headRotation);
    _head.TriggerLockOperation(true);
    if (!_head.Vehicle().IsMine()) return;

    _visuals = Make<QorContainer>();
    // Set once and not updated, which is enough because the lock keeps the tank in place.
    _visuals->SetPosition(_head.Vehicle().GetPosition());
    _visuals->SetAlpha(0.8f);
    AddVisuals(*_visuals);
    TileMapManager::Current().AddEffect(_visuals);
}

Ref<IState> TankHeadAimingState::ProcessTankCommand(const TankCommand& command) {
    // Tested before the aim, so ordering the same slot again cancels and cannot fire.
    if (command.LaunchedEquipmentIndex == _equipIndex) return GiveUp();
    if (const auto aim = ChosenAim(command); aim && IsController()) {
        // The launcher is held weakly. If re-equipping has disposed of it, there is nothing to
        // fire and the aim is given up.
        return _equipment ? Fire(_equipIndex, *aim) : GiveUp();
    }
    // No shot will come to lift the lock.
    if (command.ShutdownOrReboot == ShutdownOrReboot::Shutdown) _head.TriggerLockOperation(false);
    return ShutdownIfAsked(command);
}

Ref<IState> TankHeadAimingState::GiveUp() {
    _head.TriggerLockOperation(false);
    // Other devices stay in this state until the controller's TankHeadReady message arrives.
    return IsController() ? RemoteAndGoto(Make<TankHeadReadyState>(_head)) : Retain;
}

Ref<IState> TankHeadAimingState::ProcessRemoteMessage(const RemoteMessage& message) {
    if (message.Type == RemoteMessageType::TankHeadFire) return Replay(message);
    if (message.Type == RemoteMessageType::TankHeadReady) return Make<TankHeadReadyState>(_head);
    return Retain;
}

std::optional<float> TankHeadAimingCrossState::ChosenAim(const TankCommand& command) const {
    // Letting go of the stick, a centred direction, is no order to fire.
    if (!command.Direction || command.Direction->IsCenter()) return std::nullopt;
    return command.Direction->ToFourWay().Degree();
}

void TankHeadAimingCrossState::AddVisuals(Node& visuals) {
    _aimingEffect = visuals.AddChild(Make<QorMovieClip>("eff_aiming4wayTarget", true));
    _aimingEffect->SetScale(0);
}

Ref<IState> TankHeadAimingCrossState::OnEnterTime() {
    // The mark starts at scale 0 in AddVisuals() and grows toward 1. It is null on tanks that are
    // not the player's.
    if (_aimingEffect) Easing::Scale(*_aimingEffect, 1, 0.3f);
    return Retain;
}

std::optional<float> TankHeadAimingDirectionState::ChosenAim(const TankCommand& command) const {
    // The main weapon's trigger only confirms the aim; the shot still leaves from the slot that
    // this state was made for.
    if (command.LaunchedEquipmentIndex != WeaponEquipIndex::Main) return std::nullopt;
    return AimOf(command);
}

Ref<IState> TankHeadAimingDirectionState::ProcessTankCommand(const TankCommand& command) {
    // Changes only the target. Without an AimingPosition, a shot ordered by the same command takes
    // the rotation the turret has reached so far.
    if (command.TargetRotation) _head.SetTargetRotation(*command.TargetRotation);
    return TankHeadAimingState::ProcessTankCommand(command);
}

void TankHeadAimingDirectionState::AddVisuals(Node& visuals) {
    _aimingPointer = visuals.AddChild(Make<QorSprite>("ui_aimingPointer0000"));
    _aimingPointer->SetScale(2.5f);
    _aimingPointer->SetAnchor(0, 0.5f);
    _aimingPointer->SetRotation(_head.Rotation());
}

Ref<IState> TankHeadAimingDirectionState::OnEnterTime() {
    _head.UpdateRealRotation(0.5f);
    if (_aimingPointer) _aimingPointer->SetRotation(_head.Rotation());
    return Retain;
}

void TankHeadAimingRadiusState::AddVisuals(Node& visuals) {
    if (const auto* mortar = dynamic_cast<const ISubAimingRadius*>(Equipment())) {
        const auto circle = visuals.AddChild(Make<QorMovieClip>("ui_rotationControllerBase", true));
        circle->GotoAndStop(0);
        // The size is a diameter: a radius of 150 gives 300 by 300. If the launcher is gone the
        // cast gives null and there is no circle.
        circle->SetSize(2 * mortar->FireRadius(), 2 * mortar->FireRadius());
    }
    // Called last, so that the pointer is added after the circle.
    TankHeadAimingDirectionState::AddVisuals(visuals);
}

}  // namespace Game
