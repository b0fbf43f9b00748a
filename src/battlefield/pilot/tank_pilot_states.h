#pragma once

#include "data/game_namespace.h"
#include "framework/state.h"

namespace Game {

class IPlayController;
class TankPilot;
struct DramaCommand;
struct GameCommand;

/// The player's pilot, waiting for play or a scene to start.
class TankPilotIdleState final : public State {
public:
    explicit TankPilotIdleState(TankPilot& pilot);

private:
    Ref<IState> ProcessGameCommand(const GameCommand& command);
    Ref<IState> ProcessDramaCommand(const DramaCommand& command);

    TankPilot& _pilot;
};

/// The player at the controls, which are on the screen for as long as this state lasts.
class TankPilotControlState final : public State {
public:
    explicit TankPilotControlState(TankPilot& pilot);

private:
    Ref<IState> ProcessDramaCommand(const DramaCommand& command);
    void OnEnter() override;
    void OnExit() override { _controller.DisposeAndReset(); }
    Ref<IState> OnEnterTime() override;

    TankPilot& _pilot;
    Ref<IPlayController> _controller;
};

}  // namespace Game
