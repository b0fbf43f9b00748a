/*
 * Turns steering calls into TankCommands on the tank's topic, and hosts the pilot's state machine.
 * Enter activates the first state, which a subclass may choose. The Operate methods all end in
 * Order, which drops the command if there is no tank or the pilot has been disposed.
 */
#include "battlefield/pilot/tank_pilot.h"

#include <cmath>

#include "battlefield/pilot/drama_pilot_control_state.h"
#include "battlefield/pilot/tank_pilot_states.h"
#include "battlefield/tank/tank.h"
#include "data/commands.h"

namespace Game {

TankPilot::TankPilot(std::string topicId, int teamId)
    : AbstractPilot(std::move(topicId), teamId), _statefulObj(Make<StatefulObject>(TopicId())) {}

void TankPilot::Enter(Tank& tank) {
    // The vehicle must be set first, because CreateFirstState may read it, as AiPilot does.
    AbstractPilot::Enter(tank);
    _statefulObj->Activate(CreateFirstState());
}

void TankPilot::Leave() {
    // Only an actor in a scene changes state here; in any other state the call does nothing.
    if (auto* actor = dynamic_cast<DramaPilotControlState*>(_statefulObj->CurrentState())) actor->LeaveTheScene();
}

Ref<State> TankPilot::CreateFirstState() {
    _statefulObj->Subscribe(Constants::QorGameTopicId);
    return Make<TankPilotIdleState>(*this);
}

void TankPilot::OnDispose() { _statefulObj->Dispose(); }

void TankPilot::OperateMove(EightWay dir, bool byVirtualJoyStick) {
    Order({.ByVirtualJoyStick = byVirtualJoyStick, .Direction = dir});
}

void TankPilot::OperateHeadRotation(float targetRotation, bool byVirtualJoyStick) {
    Order({.ByVirtualJoyStick = byVirtualJoyStick, .TargetRotation = targetRotation});
}

void TankPilot::OperateHeadRotation(Vector2 lookAt) {
    if (const Tank* tank = Vehicle()) {
        // A point at (10.4, 20.6) becomes (10, 21) before the tank's position is taken off.
        const Vector2 rounded{std::nearbyint(lookAt.x), std::nearbyint(lookAt.y)};
        OperateHeadRotation(MathUtils::CalcDegree(rounded - tank->GetPosition()));
    }
}

void TankPilot::OperateLaunchMainWeapon(Vector2 aimingPosition, bool byVirtualJoyStick) {
    Order({.ByVirtualJoyStick = byVirtualJoyStick,
           .LaunchedEquipmentIndex = WeaponEquipIndex::Main,
           .AimingPosition = aimingPosition});
}

void TankPilot::OperateLaunchSubWeapon(WeaponEquipIndex equipIndex, bool byVirtualJoyStick) {
    Order({.ByVirtualJoyStick = byVirtualJoyStick, .LaunchedEquipmentIndex = equipIndex});
}

void TankPilot::Order(const TankCommand& command) {
    // Vehicle is null before Enter and once the tank's disposal begins, so an order from a late
    // timer goes nowhere.
    if (const Tank* tank = Vehicle(); tank && !IsDisposed()) _statefulObj->Send(tank->TopicId(), command);
}

}  // namespace Game
