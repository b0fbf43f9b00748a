/*
 * Lets the story steer a tank until play starts. Drama commands set a trip, which the base class
 * drives, and a tile to look at, towards which a self-renewing random delay turns the head. A
 * start of play hands over to the control state for a computer or for a player.
 */
#include "battlefield/pilot/drama_pilot_control_state.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/ai_pilot_states.h"
#include "battlefield/pilot/tank_pilot_states.h"
#include "battlefield/tank/tank.h"
#include "data/commands.h"
#include "framework/random_utils.h"

namespace Game {
namespace {

constexpr int OperatingHeadDelayTimeMin = 500;
constexpr int OperatingHeadDelayTimeMax = 2000;

}  // namespace

DramaPilotControlState::DramaPilotControlState(TankPilot& pilot) : BasePilotAutoMoveState(pilot) {
    Bind(&DramaPilotControlState::ProcessDramaCommand);
    Bind(&DramaPilotControlState::ProcessGameCommand);
}

Ref<IState> DramaPilotControlState::StartIfAsked(TankPilot& pilot, const DramaCommand& command) {
    if (command.StartDrama && pilot.Vehicle()) return Make<DramaPilotControlState>(pilot);
    return Retain;
}

// Uses Goto because the call comes from TankPilot::Leave, not from a command handler that could
// return the next state.
void DramaPilotControlState::LeaveTheScene() { Goto(Make<TankPilotIdleState>(_pilot)); }

void DramaPilotControlState::OnEnter() {
    StopMove();
    _pilot.OperateHeadRotation(static_cast<float>(RandomUtils::Next(-180, 180)));
    ScheduleOperatingHead();
}

Ref<IState> DramaPilotControlState::ProcessDramaCommand(const DramaCommand& command) {
    if (command.MoveTo != Constants::Vector2IntDummy && command.MoveTo != _vehicle.CurrentLocation()) {
        SetTargetLocation(command.MoveTo);
    }
    if (command.LookAt) {
        _lookAt = *command.LookAt;
        // Turns the head at once instead of waiting up to two seconds for the delay.
        OperatingHead();
    }
    // Comes last, so Stay wins over a MoveTo in the same command.
    if (command.Stay) StopMove();
    return Retain;
}

Ref<IState> DramaPilotControlState::ProcessGameCommand(const GameCommand& command) {
    if (!command.StartPlay) return Retain;
    if (_pilot.IsComputer()) return Make<AiPilotControlState>(_pilot);
    return Make<TankPilotControlState>(_pilot);
}

void DramaPilotControlState::OperatingHead() {
    if (_lookAt == Constants::Vector2IntDummy) {
        LookAround();
    } else {
        // Worked out anew each time, since the tank may have moved.
        _pilot.OperateHeadRotation(TileMapManager::Current().CalcCenterPosOfTileLoc(_lookAt));
    }
    ScheduleOperatingHead();
}

void DramaPilotControlState::ScheduleOperatingHead() {
    Delay(&DramaPilotControlState::OperatingHead,
          RandomUtils::Next(OperatingHeadDelayTimeMin, OperatingHeadDelayTimeMax));
}

}  // namespace Game
