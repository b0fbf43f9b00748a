/*
 * Checks the path finder against a slow but simple search on random grids, and against hand-drawn
 * grids for ties and missing routes. The finder returns only the tiles where a route turns, ending
 * with the target, so a helper walks those runs tile by tile to measure them. Both helpers report
 * the same large number when there is no route, which lets a single comparison cover that case
 * too.
 */
#include "framework/a_star.h"

#include <cstdlib>
#include <deque>
#include <string>

#include <gtest/gtest.h>

#include "platform/random.h"

namespace QorLib {
namespace {

using Tiles = std::vector<Vector2Int>;

constexpr float Unreachable = 1e9f;

/// The top row comes first, and '#' is blocked.
PassGrid GridOf(const std::vector<std::string>& picture) {
    // Row 0 is at the bottom, so the picture is read from its last line upwards. The first line
    // sets the width for all of them.
    PassGrid grid(static_cast<int>(picture[0].size()), static_cast<int>(picture.size()));
    for (int y = 0; y < grid.Rows(); ++y)
        for (int x = 0; x < grid.Columns(); ++x) grid.SetPassable({x, y}, picture[grid.Rows() - 1 - y][x] != '#');
    return grid;
}

/// Relaxes every step until nothing improves.
float ShortestDistance(const PassGrid& grid, Vector2Int start, Vector2Int target) {
    std::vector<float> distance(grid.Columns() * grid.Rows(), Unreachable);
    distance[grid.IndexOf(start)] = 0;
    // A tile leaves the queue only after its neighbours have been tried, and it comes back
    // whenever a shorter way to it turns up.
    for (std::deque<Vector2Int> waiting{start}; !waiting.empty(); waiting.pop_front()) {
        const Vector2Int from = waiting.front();
        for (int i = 0; i < 9; ++i) {
            // Counts through the 3 by 3 block around the tile. The middle one, i = 4, is no step
            // at all and is skipped because it brings no improvement.
            const Vector2Int to = from + Vector2Int{i % 3 - 1, i / 3 - 1};
            const float through = distance[grid.IndexOf(from)] + TileDistance(from, to);
            // The passable test comes first because it also turns away tiles outside the grid, for
            // which there is no entry to read. Only the tile stepped on is tested, so diagonal
            // steps may pass a blocked corner.
            if (!grid.IsPassable(to) || through >= distance[grid.IndexOf(to)]) continue;
            distance[grid.IndexOf(to)] = through;
            waiting.push_back(to);
        }
    }
    return distance[grid.IndexOf(target)];
}

/// Walks the route, which must turn at every listed tile and keep to passable ones.
float LengthOf(const Tiles& turns, Vector2Int at, const PassGrid& grid) {
    float length = turns.empty() ? Unreachable : 0;
    Vector2Int previousStep;
    for (const Vector2Int turn : turns) {
        const Vector2Int run = turn - at;
        const int steps = std::max(std::abs(run.x), std::abs(run.y));
        // A run from (0, 0) to (3, 3) takes three steps of (1, 1). A run that is not straight is
        // rounded to a wrong step and misses the turn, which the check after the walk notices.
        const Vector2Int step{run.x / steps, run.y / steps};
        // The first comparison is with a zero step, which no real run has.
        EXPECT_NE(std::exchange(previousStep, step), step);
        length += TileDistance(at, turn);
        for (int i = 0; i < steps; ++i) EXPECT_TRUE(grid.IsPassable(at = at + step));
        EXPECT_EQ(at, turn);
    }
    return length;
}

TEST(AStar, RoutesOnRandomGridsAreAsShortAsAPlainSearchFinds) {
    AStar finder;
    // A fixed seed gives the same grids on every run.
    Random dice(7, 7);
    int routes = 0;
    for (int round = 0; round < 500; ++round) {
        // Half of the obstacles are known only to the extra test.
        PassGrid shown(dice.Range(2, 20), dice.Range(2, 20));
        PassGrid real = shown;
        const int blockedPercent = dice.Range(0, 60);
        for (int y = 0; y < real.Rows(); ++y) {
            for (int x = 0; x < real.Columns(); ++x) {
                real.SetPassable({x, y}, dice.Range(0, 100) >= blockedPercent);
                // Everything passable is shown as such, and about half of the blocked tiles are
                // too, so the finder must ask the extra test about them.
                shown.SetPassable({x, y}, real.IsPassable({x, y}) || dice.Range(0, 2) == 0);
            }
        }
        const Vector2Int start{dice.Range(0, real.Columns()), dice.Range(0, real.Rows())};
        const Vector2Int target{dice.Range(0, real.Columns()), dice.Range(0, real.Rows())};
        // The finder returns no turns here, which would be measured as unreachable although the
        // distance is 0.
        if (start == target) continue;

        const Tiles turns =
            finder.FindTurningLocations(start, target, shown, [&](Vector2Int tile) { return !real.IsPassable(tile); });
        ASSERT_NEAR(LengthOf(turns, start, real), ShortestDistance(real, start, target), 1e-3) << round;
        if (turns.empty()) continue;
        ASSERT_EQ(turns.back(), target);
        ++routes;
    }
    // Guards against a test that passes only because most rounds have no route.
    EXPECT_GT(routes, 250);
}

TEST(AStar, OfTwoEqualRoutesTheOneReachedFirstWins) {
    AStar finder;
    const PassGrid grid = GridOf({"...", ".#.", "..."});
    // Going round the blocked middle by (1, 0) or by (1, 2) is equally long. Here the lower tile
    // wins both ways, while the vertical searches below pick a different side for each direction.
    EXPECT_EQ(finder.FindTurningLocations({0, 1}, {2, 1}, grid), (Tiles{{1, 0}, {2, 1}}));
    EXPECT_EQ(finder.FindTurningLocations({2, 1}, {0, 1}, grid), (Tiles{{1, 0}, {0, 1}}));
    EXPECT_EQ(finder.FindFirstTurningLocation({1, 2}, {1, 0}, grid), (Vector2Int{0, 1}));
    EXPECT_EQ(finder.FindFirstTurningLocation({1, 0}, {1, 2}, grid), (Vector2Int{2, 1}));
}

TEST(AStar, WithoutARouteTheFirstTurnIsTheStart) {
    AStar finder;
    const PassGrid grid = GridOf({".#.", ".#."});
    // In order: start and target the same, a wall between them, a blocked target, a start outside,
    // a target outside, and a start so far out that arithmetic on it could overflow an int.
    const std::pair<Vector2Int, Vector2Int> cases[] = {{{0, 0}, {0, 0}}, {{0, 0}, {2, 0}},
                                                       {{0, 0}, {1, 0}}, {{-1, 0}, {0, 0}},
                                                       {{0, 0}, {0, 9}}, {{-2147483647, -2147483647}, {0, 0}}};
    for (const auto& [start, target] : cases) {
        EXPECT_TRUE(finder.FindTurningLocations(start, target, grid).empty());
        EXPECT_EQ(finder.FindFirstTurningLocation(start, target, grid), start);
    }
}

}  // namespace
}  // namespace QorLib
