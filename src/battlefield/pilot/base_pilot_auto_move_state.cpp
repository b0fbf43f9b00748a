/*
 * Drives a tank to a tile by planning just the next straight leg and checking progress repeatedly.
 * SetTargetLocation starts a trip, RepeatCheckIsGoal plans the following leg at each turning tile,
 * and EndTrip stops the tank before it calls OnTripEnded. The check reads _trip without a test, so
 * the two must start and end together.
 */
#include "battlefield/pilot/base_pilot_auto_move_state.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/tank.h"
#include "framework/a_star.h"

namespace Game {
namespace {

/// A tank can slide past its turning point, and bricks can fall, so a long leg is planned again.
constexpr int64_t ReCalcAndSetTurningLocDelayTime = 1000;
constexpr int64_t StayAtSameTileLocDuration = 3000;
/// Points a frame.
constexpr float StuckSpeed = 1;

}  // namespace

void BasePilotAutoMoveState::SetTargetLocation(Vector2Int target) {
    if (_trip && _trip->TargetLocation == target) return;
    StopMove();
    _trip = Trip{target};
    if (CalcAndSetTurningLocation()) return Repeat(&BasePilotAutoMoveState::RepeatCheckIsGoal);
    // Emptied first, so that OnTripEnded may ask for the same target again without meeting the
    // early return above.
    _trip.reset();
    OnTripEnded();
}

void BasePilotAutoMoveState::StopMove() {
    _pilot.OperateMove(EightWay::Center);
    _trip.reset();
    CancelRepeat(&BasePilotAutoMoveState::RepeatCheckIsGoal);
}

bool BasePilotAutoMoveState::CalcAndSetTurningLocation() {
    const TileMapManager& map = TileMapManager::Current();
    const Vector2Int here = _vehicle.CurrentLocation();
    const Vector2Int turn = AStar::Instance().FindFirstWalkableTurningLocation(
        here, _trip->TargetLocation, map.GetWalkableGrid(), [&map](Vector2Int tile) { return map.HasBuilding(tile); });
    _trip->TurningLocation = turn;
    if (turn == here) return false;
    _pilot.OperateMove(EightWay::FromDegree(MathUtils::CalcDegree((turn - here).ToVector2())));
    return true;
}

void BasePilotAutoMoveState::RepeatCheckIsGoal() {
    const Vector2Int here = _vehicle.CurrentLocation();
    if (here == _trip->TurningLocation) {
        // A fresh Trip clears the stuck time and the last position for the next leg.
        _trip = Trip{_trip->TargetLocation};
        if (here == _trip->TargetLocation || !CalcAndSetTurningLocation()) EndTrip();
        return;
    }
    _trip->SincePlanningMs += DeltaTime();
    if (_trip->SincePlanningMs >= ReCalcAndSetTurningLocDelayTime) {
        // Only this counter restarts. Clearing StuckMs as well would keep it from reaching its
        // 3000 ms, as replanning comes every 1000.
        _trip->SincePlanningMs = 0;
        // If there is no way, the turning tile becomes the current one. The next check there plans
        // once more, and ends the trip if that fails too.
        CalcAndSetTurningLocation();
    } else if (IsStuck()) {
        EndTrip();
    }
}

bool BasePilotAutoMoveState::IsStuck() {
    const auto previous = std::exchange(_trip->PrevPosition, _vehicle.GetPosition());
    const bool hasMoved = !previous || Distance(*previous, _vehicle.GetPosition()) > StuckSpeed;
    _trip->StuckMs = hasMoved ? 0 : _trip->StuckMs + DeltaTime();
    return _trip->StuckMs >= StayAtSameTileLocDuration;
}

void BasePilotAutoMoveState::EndTrip() {
    StopMove();
    OnTripEnded();
}

}  // namespace Game
