#pragma once

#include "battlefield/pilot/base_pilot_auto_move_state.h"
#include "data/constants.h"

namespace Game {

struct DramaCommand;
struct GameCommand;

/// An actor in a scene of the story. It drives and looks where the script says, and never fires.
class DramaPilotControlState final : public BasePilotAutoMoveState {
public:
    explicit DramaPilotControlState(TankPilot& pilot);

    /// What every other pilot state answers to the story. A pilot without a tank has no part in it.
    static Ref<IState> StartIfAsked(TankPilot& pilot, const DramaCommand& command);

    /// The player's tank has gone: the pilot waits for play to start again.
    void LeaveTheScene();

private:
    Ref<IState> ProcessDramaCommand(const DramaCommand& command);
    Ref<IState> ProcessGameCommand(const GameCommand& command);

    void OnEnter() override;
    float HalfViewableDegree() const override { return 45; }

    void OperatingHead();
    void ScheduleOperatingHead();

    /// No tile means "look around".
    Vector2Int _lookAt = Constants::Vector2IntDummy;
};

}  // namespace Game
