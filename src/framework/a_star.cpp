/*
 * Runs an A* search over a PassGrid and condenses the route it finds into the tiles where its
 * direction changes. Search leaves parent links in _nodes, and FindTurningLocations walks them
 * back from the target. Both _nodes and _open are reused by later searches, so a result must be
 * read before the next search begins.
 */
#include "framework/a_star.h"

#include <algorithm>

namespace QorLib {
namespace {

/// The order decides between routes of equal length, so the pilots' habits depend on it.
constexpr Vector2Int Steps[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

}  // namespace

// On the route (0,0), (1,0), (2,0), (3,1) the walk back records (3,1) and then (2,0), whose
// incoming step differs. (1,0) shares the step of (2,0) and is left out, and reversing gives
// (2,0), (3,1). When start and target coincide the loop does not run and the list stays empty.
std::vector<Vector2Int> AStar::FindTurningLocations(Vector2Int start, Vector2Int target, const PassGrid& grid,
                                                    const ExtraTest& isBlocked) {
    std::vector<Vector2Int> turns;
    if (!Search(start, target, grid, isBlocked)) return turns;

    Vector2Int laterStep;
    for (Vector2Int tile = target; tile != start;) {
        const Vector2Int parent = _nodes[grid.IndexOf(tile)].Parent;
        if (tile - parent != laterStep) turns.push_back(tile);
        laterStep = tile - parent;
        tile = parent;
    }
    std::reverse(turns.begin(), turns.end());
    return turns;
}

Vector2Int AStar::FindFirstTurningLocation(Vector2Int start, Vector2Int target, const PassGrid& grid,
                                           const ExtraTest& isBlocked) {
    const std::vector<Vector2Int> turns = FindTurningLocations(start, target, grid, isBlocked);
    return turns.empty() ? start : turns.front();
}

bool AStar::Search(Vector2Int start, Vector2Int target, const PassGrid& grid, const ExtraTest& isBlocked) {
    // A blocked target would otherwise cost a search of the whole map.
    if (!grid.Contains(start) || !grid.IsPassable(target) || (isBlocked && isBlocked(target))) return false;

    // Only ever grows, so a smaller grid uses the front part of the array.
    _nodes.resize(std::max(_nodes.size(), static_cast<size_t>(grid.Columns() * grid.Rows())));
    _open.clear();
    // A new number makes every node of earlier searches count as unvisited, without clearing the
    // array.
    ++_search;

    const auto comesLater = [](const OpenEntry& a, const OpenEntry& b) {
        // The standard heap keeps its largest element in front, so the comparison is turned round:
        // the lowest cost comes first, and among equals the earliest push.
        return a.FCost != b.FCost ? a.FCost > b.FCost : a.Push > b.Push;
    };
    int pushes = 0;
    const auto push = [&](Vector2Int tile, Vector2Int parent, float gCost) {
        // The whole node is overwritten, which also reopens it and makes its older heap entries
        // stale.
        _nodes[grid.IndexOf(tile)] = {.Search = _search, .Parent = parent, .GCost = gCost, .LatestPush = ++pushes};
        _open.push_back({gCost + TileDistance(tile, target), pushes, tile});
        std::push_heap(_open.begin(), _open.end(), comesLater);
    };

    push(start, start, 0);
    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), comesLater);
        const OpenEntry best = _open.back();
        _open.pop_back();

        MapNode& node = _nodes[grid.IndexOf(best.Location)];
        if (best.Push != node.LatestPush) continue;
        // Tested when taken from the heap rather than when pushed, so a cheaper way to the target
        // can still replace the first one found.
        if (best.Location == target) return true;
        node.IsClosed = true;

        for (const Vector2Int step : Steps) {
            const Vector2Int tile = best.Location + step;
            if (!grid.IsPassable(tile)) continue;
            // The references into the array stay valid through push, which assigns to elements but
            // never resizes.
            const MapNode& neighbor = _nodes[grid.IndexOf(tile)];
            const float gCost = node.GCost + step.ToVector2().Length();
            if (neighbor.Search == _search) {
                if (!neighbor.IsClosed && gCost < neighbor.GCost) push(tile, best.Location, gCost);
            } else if (isBlocked && isBlocked(tile)) {
                // Closed, so that the extra test is not asked about it again.
                _nodes[grid.IndexOf(tile)] = {.Search = _search, .IsClosed = true};
            } else {
                push(tile, best.Location, gCost);
            }
        }
    }
    return false;
}

}  // namespace QorLib
