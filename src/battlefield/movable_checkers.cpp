/*
 * Advances a tank or a shot by one step per call and tells whether it is held up. Each step pushes
 * the mover's target position ahead and lets its real position follow. The sliding checkers first
 * bend the target along blocked tiles, and report true when the mover is already within 0.1 of it;
 * the straight one looks at the tile it is over and reports true without moving. A mover must be
 * injected before the first check, for it is used without a test for null.
 */
#include "battlefield/movable_checkers.h"

#include <algorithm>

#include "battlefield/map/tile_bound.h"
#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/pilot.h"
#include "battlefield/tank/tank.h"

namespace Game {
namespace {

constexpr float GlideRate = 0.5f;
constexpr float ArrivalDistance = 0.1f;

float KeepOffTileEdge(float coordinate, float low, float high) {
    // In a tile from 64 to 128, 64.3 becomes 65 and 127.6 becomes 127, while 64 itself stays.
    if (coordinate < low + 1) return std::ceil(coordinate);
    if (coordinate > high - 1) return std::floor(coordinate);
    return coordinate;
}

}  // namespace

Vector2 AbstractMovableChecker::FixFloatPos(Vector2 position) {
    const TileGrid& map = TileMapManager::Current();
    const TileBound bound(map, map.CalcTileLocOfPos(position));
    return {KeepOffTileEdge(position.x, bound.Left(), bound.Right()),
            KeepOffTileEdge(position.y, bound.Bottom(), bound.Top())};
}

float AbstractMovableChecker::StepLength(int64_t deltaTime) const {
    // Speed is per unit of deltaTime: 0.2 over 50 gives 10. Whatever exceeds the map's limit is
    // dropped, not made up for in the next call.
    return std::min(_movable->Speed() * static_cast<float>(deltaTime), TileMapManager::Current().MaxCheckDistance());
}

bool SlidingChecker::Check(EightWay direction, int64_t deltaTime) {
    return Step(direction.ToVector2Int().ToVector2(), direction, deltaTime);
}

bool SlidingChecker::Check(Vector2 direction, int64_t deltaTime) {
    // The exact direction drives the movement; the eight-way heading only picks a side at a lone
    // corner.
    return Step(direction, EightWay::FromDegree(MathUtils::CalcDegree(direction)), deltaTime);
}

bool SlidingChecker::Step(Vector2 direction, EightWay heading, int64_t deltaTime) {
    const TileGrid& map = TileMapManager::Current();
    IMovable& mover = Mover();
    const float step = StepLength(deltaTime);
    const Vector2 target = Slide(mover.TargetPos() + MathUtils::Normalize(direction, step), heading);

    // Whatever has got into a blocked tile may move freely until it is out.
    if (IsOpen(map.CalcTileLocOfPos(target)) || !IsOpen(map.CalcTileLocOfPos(mover.GetPosition()))) {
        mover.SetTargetPosition(target);
        mover.UpdateRealPosition(GlideRate, step);
    }
    if (Distance(mover.GetPosition(), target) > ArrivalDistance) return false;
    mover.SetTargetPosition(FixFloatPos(target));
    mover.UpdateRealPosition(1, 1);
    return true;
}

/// Holds a position on its tile's centre line wherever the neighbour that it leans toward is blocked.
Vector2 SlidingChecker::Slide(Vector2 position, EightWay heading) const {
    const TileGrid& map = TileMapManager::Current();
    if (!map.IsPositionInsideMap(position)) return position;
    const Vector2Int tile = map.CalcTileLocOfPos(position);
    const TileBound bound(map, tile);
    const Vector2 center = bound.Center();
    const EightWay lean = bound.CalcQuadrant(position);
    // Each axis asks its own neighbour. With a centre at x 16 and the tile to the right blocked, a
    // target at x 20 goes back to 16 while its y passes, which makes the slide.
    bool holdX = !IsOpen(tile + Vector2Int{lean.X(), 0});
    bool holdY = !IsOpen(tile + Vector2Int{0, lean.Y()});

    // Before a lone corner it takes one of the two ways round, and does not cut across.
    if (!holdX && !holdY && bound.IsInTolerance(position) && !IsOpen(tile + lean.ToVector2Int())) {
        const Vector2 offset = position - center;
        // A horizontal heading keeps to the row and a vertical one to the column. A diagonal one
        // goes on along the larger offset: (5, 3) holds y, while (3, 5) and the tie (4, 4) hold x.
        holdY = heading.IsHorizontal() || (!heading.IsVertical() && std::abs(offset.x) > std::abs(offset.y));
        holdX = !holdY;
    }
    return {holdX ? center.x : position.x, holdY ? center.y : position.y};
}

bool WalkableChecker::IsOpen(Vector2Int tile) const { return TileMapManager::Current().IsTileLocWalkable(tile); }

bool TracingFlyableChecker::IsOpen(Vector2Int tile) const {
    return TileMapManager::Current().IsTileLocFlyable(tile, true);
}

bool StraightFlyableChecker::Check(EightWay direction, int64_t deltaTime) {
    return Check(direction.ToVector2Int().ToVector2(), deltaTime);
}

bool StraightFlyableChecker::Check(Vector2 direction, int64_t deltaTime) {
    const TileGrid& map = TileMapManager::Current();
    IMovable& mover = Mover();
    // Found once and kept, so the height is judged from where the shot began even if the tank
    // drives on.
    if (!_startTile) _startTile = FindStartTile();
    const Vector2Int tile = mover.CurrentLocation();
    // The climb counts from the start, not from tile to tile: over levels 0, 1, 2 the shot is held
    // up at 2, although each rise is only one.
    if (!map.IsTileLocFlyable(tile, false) || !map.CompareTerrain(*_startTile, tile)) return true;

    const float step = StepLength(deltaTime);
    mover.SetTargetPosition(mover.TargetPos() + MathUtils::Normalize(direction, step));
    mover.UpdateRealPosition(GlideRate, step);
    return false;
}

/// The shooter's tile, since the muzzle may already poke over higher ground.
Vector2Int StraightFlyableChecker::FindStartTile() const {
    const auto* ammo = dynamic_cast<const IHitter*>(&Mover());
    // A mover that is no hitter, or has no owner or no vehicle, falls back to its own tile.
    const Tank* shooter = ammo && ammo->Owner() ? ammo->Owner()->Vehicle() : nullptr;
    return shooter ? shooter->CurrentLocation() : Mover().CurrentLocation();
}

}  // namespace Game
