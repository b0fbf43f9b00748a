#pragma once

#include <optional>

#include "battlefield/pilot/abstract_pilot_state.h"

namespace Game {

/// A pilot that drives to a tile by itself, one straight leg at a time.
class BasePilotAutoMoveState : public AbstractPilotState {
protected:
    explicit BasePilotAutoMoveState(TankPilot& pilot) : AbstractPilotState(pilot, true) {}

    /// Sets off, unless the tank is on its way there already.
    void SetTargetLocation(Vector2Int target);
    /// Forgets the goal.
    void StopMove() override;

    /// The tank has stopped: it has arrived, there is no way, or it is stuck.
    virtual void OnTripEnded() {}

private:
    struct Trip {
        Vector2Int TargetLocation;
        Vector2Int TurningLocation = {};
        std::optional<Vector2> PrevPosition = {};
        int64_t StuckMs = 0;
        int64_t SincePlanningMs = 0;
    };

    /// Steers for the next turn of the route. False when there is none.
    bool CalcAndSetTurningLocation();
    void RepeatCheckIsGoal();
    bool IsStuck();
    void EndTrip();

    std::optional<Trip> _trip;
};

}  // namespace Game
