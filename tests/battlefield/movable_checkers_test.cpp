/*
 * Checks where things that move come to rest. A probe is given one of the movement checkers and is
 * pushed in one direction until Move reports that it is held, and its final place is compared with
 * a tile of a small sketch. Walkers slide along obstacles, steered shots slide too but cross
 * water, and straight shots end in what stops them.
 */
#include "battlefield/movable_checkers.h"

#include <random>

#include "battlefield/probe.h"
#include "support/battle_test.h"

namespace Game {
namespace {

class MovableCheckerTest : public BattleTest {
protected:
    template <class Checker>
    static Ref<Probe> MakeMover(Vector2Int tile) {
        return Make<Probe>(0, CenterOf(tile), std::make_unique<Checker>());
    }

    /// False when nothing has held it up after many steps.
    static bool MoveUntilHeld(Probe& mover, auto direction, int64_t deltaTime = 3) {
        for (int step = 0; step < 1000; ++step) {
            if (mover.Move(direction, deltaTime)) return true;
        }
        return false;
    }
};

TEST_F(MovableCheckerTest, AWalkerSlidesAlongWallsAndRoundCornersUntilItIsBoxedIn) {
    // The last line of a sketch is row 0, where the walker starts. A gap between two blocked tiles
    // that meet at a corner is closed: in {"#.", ".#"} the tile {1, 1} is free, yet the walker
    // stays at {0, 0}.
    const struct {
        MapSketch Sketch;
        EightWay Direction;
        Vector2Int End;
    } cases[] = {
        {{"....", "...~"}, EightWay::Right, {2, 0}},        {{"#b#.", "...#"}, EightWay::RightUp, {2, 0}},
        {{"..#", ".##", ".##"}, EightWay::RightUp, {1, 2}}, {{"..#", ".#.", "..#"}, EightWay::RightUp, {1, 2}},
        {{"#.", ".#"}, EightWay::RightUp, {0, 0}},          {{"#..#"}, EightWay::Right, {2, 0}},
    };
    for (const auto& [sketch, direction, end] : cases) {
        StartBattleOn(sketch);
        const auto walker = MakeMover<WalkableChecker>({0, 0});
        EXPECT_TRUE(MoveUntilHeld(*walker, direction)) << sketch.front();
        EXPECT_EQ(walker->GetPosition(), CenterOf(end)) << sketch.front();
    }
}

TEST_F(MovableCheckerTest, NoSpeedAndNoSteeringTakesAWalkerIntoABlockedTile) {
    StartBattle();
    const auto walker = MakeMover<WalkableChecker>({10, 15});
    std::mt19937 dice;
    for (int turn = 0; turn < 600; ++turn) {
        const EightWay direction = EightWay::All[dice() % 9];
        // Every third turn takes steps of 500, long enough to jump over a tile if only the end
        // point were checked. The others take 1 to 12. The ninth direction is standing still.
        const int64_t deltaTime = turn % 3 == 0 ? 500 : 1 + dice() % 12;
        for (int step = 0; step < 25; ++step) {
            walker->Move(direction, deltaTime);
            ASSERT_TRUE(Map().IsPositionWalkable(walker->GetPosition())) << turn;
        }
    }
}

TEST_F(MovableCheckerTest, ASteeringShotCrossesWaterButNotBricks) {
    StartBattleOn({".~.b."});
    const auto missile = MakeMover<TracingFlyableChecker>({0, 0});
    // The direction leans upwards, but the map has one row, so the missile slides along it and
    // stops on the tile before the brick.
    EXPECT_TRUE(MoveUntilHeld(*missile, Vector2{5, 1}));
    EXPECT_EQ(missile->GetPosition(), CenterOf({2, 0}));
}

TEST_F(MovableCheckerTest, AStraightShotEndsInWallsOffTheMapAndOnGroundTooHighForItsTank) {
    // A straight shot ends in the tile that stops it, not before it. From plain ground it passes
    // height 1 and ends at height 2; from a tank on height 1 it passes height 2 and flies on to
    // the wall. Bricks and water do not stop its movement.
    const std::pair<std::string, Vector2Int> cases[] = {
        {"..b~#.", {4, 0}}, {".1.2..", {3, 0}}, {"1..2.#", {5, 0}}, {"......", Constants::Vector2IntDummy}};
    for (const auto& [row, end] : cases) {
        StartBattleOn({row});
        const auto shot =
            Make<Probe>(AddIdleTank(0, {0, 0})->Owner(), CenterOf({1, 0}), std::make_unique<StraightFlyableChecker>());
        EXPECT_TRUE(MoveUntilHeld(*shot, Vector2{1, 0}, 500)) << row;
        EXPECT_EQ(shot->CurrentLocation(), end) << row;
    }
}

}  // namespace
}  // namespace Game
