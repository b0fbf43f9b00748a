#pragma once

#include "battlefield/pilot/base_pilot_auto_move_state.h"

namespace Game {

struct DramaCommand;
struct GameCommand;

/// Stands still until a start tells it what kind of pilot to be.
class AiPilotIdleState final : public AbstractPilotState {
public:
    explicit AiPilotIdleState(TankPilot& pilot);

private:
    Ref<IState> ProcessGameCommand(const GameCommand& command);
    Ref<IState> ProcessDramaCommand(const DramaCommand& command);
    void OnEnter() override { _pilot.OperateMove(EightWay::Center); }
};

/// Wanders and fights. Moving, the main weapon and the sub weapons each have a random timer of their own. The timers
/// run on every device, so whichever becomes the master carries on.
class AiPilotControlState : public BasePilotAutoMoveState {
public:
    explicit AiPilotControlState(TankPilot& pilot, bool moveImmediately = false);

protected:
    /// The no-tile marker to be asked again soon.
    virtual Vector2Int GenerateTargetLoc() const;

private:
    Ref<IState> ProcessTankCommand(const TankCommand& command);
    Ref<IState> ProcessDramaCommand(const DramaCommand& command);

    void OnEnter() final;
    void LaunchMainWeapon() final;
    void StopMove() final;
    void OnTripEnded() final { ScheduleMove(); }

    void CalcAndSetTargetLoc();
    void TrySubWeapon();
    void ScheduleMove();
    void ScheduleMainWeapon();
    void ScheduleSubWeapon();

    const bool _moveImmediately;
};

}  // namespace Game
