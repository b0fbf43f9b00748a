/*
 * Takes the player's pilot from waiting to driving. The idle state moves on when a command starts
 * play, and both states give way to a drama if a scene command asks for one. While it lasts, the
 * control state owns the controller it made on entry and passes it the time of each frame.
 */
#include "battlefield/pilot/tank_pilot_states.h"

#include "battlefield/controls/play_controller.h"
#include "battlefield/pilot/drama_pilot_control_state.h"
#include "data/commands.h"
#include "data/player_prefs_manager.h"
#include "shell/qor_game.h"

namespace Game {

TankPilotIdleState::TankPilotIdleState(TankPilot& pilot) : State(false), _pilot(pilot) {
    Bind(&TankPilotIdleState::ProcessGameCommand);
    Bind(&TankPilotIdleState::ProcessDramaCommand);
}

Ref<IState> TankPilotIdleState::ProcessGameCommand(const GameCommand& command) {
    if (command.StartPlay) return Make<TankPilotControlState>(_pilot);
    return Retain;
}

Ref<IState> TankPilotIdleState::ProcessDramaCommand(const DramaCommand& command) {
    return DramaPilotControlState::StartIfAsked(_pilot, command);
}

TankPilotControlState::TankPilotControlState(TankPilot& pilot) : _pilot(pilot) {
    Bind(&TankPilotControlState::ProcessDramaCommand);
}

Ref<IState> TankPilotControlState::ProcessDramaCommand(const DramaCommand& command) {
    return DramaPilotControlState::StartIfAsked(_pilot, command);
}

void TankPilotControlState::OnEnter() {
    // In a demo or a castle defence no controller is made, so `_controller` stays null and has to
    // be tested before each use.
    if (QorGame::PlayMode() == GamePlayMode::Demo || QorGame::IsCastleDefence()) return;
    _controller =
        PlayerPrefsManager::IsKeyboardOn() ? MakeKeyboardPlayController(_pilot) : MakeVirtualPlayController(_pilot);
}

Ref<IState> TankPilotControlState::OnEnterTime() {
    if (_controller) _controller->Process(DeltaTime());
    return Retain;
}

}  // namespace Game
