/*
 * Fights whole battles with two simulated thumbs, once through the story and once for ten equal
 * stretches of free battle. Steer and Hunt turn a view into joystick and fire presses and then
 * advance the game by four frames, so the loops take a fresh view for every pass. The number of
 * objects on the cover is noted first and compared at the end, which shows whether a mode left
 * anything behind.
 */
#include <algorithm>
#include <set>

#include "battlefield/map/tile_map_manager.h"
#include "data/account_model.h"
#include "framework/a_star.h"
#include "scenarios/scenario.h"

namespace Game {
namespace {

constexpr Vector2 Joystick{-160, -440};
constexpr Vector2 FireButton{160, -440};
// Finger 0 holds the joystick, so firing needs a second one that can be down at the same time.
constexpr int FireFinger = 1;
constexpr int Minute = 60'000;

void EnterMode(Scenario& game, HiddenMode mode, const std::string& state) {
    game.WaitForCover();
    game.Enter(mode);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Look().State == state; }));
}

bool HasControls(const GameView& view) { return view.Shows("X"); }
bool IsMine(const TankView& tank) { return tank.Id.starts_with(AccountModel::GuestPrefix); }
bool IsFoe(const TankView& tank) { return tank.Team != 0; }

/// Holds the joystick toward the next turn on the way, for a few frames.
void Steer(Scenario& game, const GameView& view, Vector2Int goal) {
    const auto me = std::ranges::find_if(view.Tanks, IsMine);
    if (me != view.Tanks.end()) {
        const TileMapManager& map = TileMapManager::Current();
        const Vector2Int turn = AStar::Instance().FindFirstTurningLocation(me->Tile, goal, map.GetWalkableGrid());
        const Vector2 way = (turn - me->Tile).ToVector2();
        if (!game.IsPressing(0)) game.Press(Joystick + Vector2{0, 100});
        // Brings the offset to 100 points whatever the distance: a way of {3, 4} has length 5 and
        // becomes {60, 80}. The lower bound of 1 avoids a division by zero when the tank stands on
        // the turn, and the thumb then rests in the middle.
        game.Move(Joystick + way * (100 / std::max(way.Length(), 1.f)));
    }
    game.Step(4);
}

/// Drives after the nearest foe with a thumb on the fire button.
void Hunt(Scenario& game, const GameView& view) {
    // False sorts before true, so foes come first and the smallest distance decides among them.
    // Without a foe another tank is chosen; the list must not be empty, as the result is
    // dereferenced.
    const auto foe = std::ranges::min_element(
        view.Tanks, {}, [](const TankView& tank) { return std::pair(!IsFoe(tank), tank.Position.Length()); });
    if (!game.IsPressing(FireFinger)) game.Press(FireButton, FireFinger);
    Steer(game, view, foe->Tile);
}

TEST(Story, PlaysToItsEndAndReturnsToTheCover) {
    Scenario game;
    game.WaitForCover();
    const int objectsOnCover = game.Look().Objects;
    EnterMode(game, HiddenMode::Story, "GameDramaState");

    std::set<std::string> heard;
    const auto listen = [&] {
        // A mission can end with both thumbs down, and they must not reach into the dialogue that
        // follows.
        if (game.IsPressing(0)) game.Release();
        if (game.IsPressing(FireFinger)) game.Release(FireFinger);
        return game.WaitUntil(
            [&] {
                const GameView view = game.Look();
                if (view.State != "GameDramaState" || HasControls(view)) return true;
                for (const LabelView& line : view.Labels) {
                    EXPECT_LT(line.Size.x, 380) << "too wide for the box: " << line.Text;
                    heard.insert(line.Text);
                }
                game.Wait(500);
                return false;
            },
            4'000);
    };
    const auto playMission = [&](const auto& play) {
        ASSERT_TRUE(listen());
        ASSERT_TRUE(HasControls(game.Look()));
        // 3 * 60 * 60 = 10,800 frames, which is three minutes at 60 frames a second.
        const int64_t deadline = game.Look().Frame + 3 * 60 * 60;
        for (GameView view = game.Look(); HasControls(view); view = game.Look()) {
            ASSERT_LT(view.Frame, deadline);
            play(view);
        }
    };

    for (const Vector2Int goal : {Vector2Int{14, 14}, {2, 14}, {1, 28}}) {
        // An ASSERT inside the lambda leaves only the lambda; this wrapper makes it end the test.
        ASSERT_NO_FATAL_FAILURE(playMission([&](const GameView& view) { Steer(game, view, goal); }));
    }
    ASSERT_NO_FATAL_FAILURE(playMission([&](const GameView& view) { Hunt(game, view); }));
    ASSERT_TRUE(listen());

    EXPECT_TRUE(heard.contains("Ten minutes earlier.")) << "the last line";
    EXPECT_EQ(game.Look().State, "GameCoverState");
    game.Wait(1000);
    EXPECT_EQ(game.Look().Objects, objectsOnCover);
}

/// Fights through ten stretches of that length.
void FightFreely(int stretchMs, size_t leastFallen) {
    Scenario game;
    game.WaitForCover();
    const int objectsOnCover = game.Look().Objects;
    EnterMode(game, HiddenMode::FreeBattle, "GameSinglePlayerState");
    game.Step();

    std::set<std::string> tanksSeen;
    std::vector<int> fewestObjects;
    size_t mostTanks = 0;
    for (int stretch = 0; stretch < 10; ++stretch) {
        fewestObjects.push_back(std::numeric_limits<int>::max());
        // At 60 frames a second, a stretch of 6000 ms gives 360 frames.
        const int64_t end = game.Look().Frame + stretchMs * 60 / 1000;
        for (GameView view = game.Look(); view.Frame < end; view = game.Look()) {
            // A wreck is replaced once its last shot has landed.
            ASSERT_GE(view.Tanks.size(), 25);
            ASSERT_LE(view.Tanks.size(), 31);
            // Only the last stretch counts, so the full field of 31 must still be reached at the
            // end.
            if (stretch == 9) mostTanks = std::max(mostTanks, view.Tanks.size());
            for (const TankView& tank : view.Tanks) tanksSeen.insert(tank.Id);
            // The lowest count leaves out short-lived objects, so a rise from the first stretch to
            // the last points to something that is kept.
            fewestObjects.back() = std::min(fewestObjects.back(), view.Objects);
            Hunt(game, view);
        }
    }
    EXPECT_EQ(mostTanks, 31);
    // A replacement tank brings a new Id: with 30 fallen, at least 61 are seen.
    EXPECT_GE(tanksSeen.size(), 31 + leastFallen);
    EXPECT_GT(std::ranges::count_if(game.Look().Tanks, [](const TankView& tank) { return tank.Hp < 50; }), 5);
    EXPECT_LT(fewestObjects.back(), fewestObjects.front() + 150) << testing::PrintToString(fewestObjects);

    game.Release();
    game.Release(FireFinger);
    game.TapLabel("X");
    game.Wait(1000);
    EXPECT_EQ(game.Look().State, "GameCoverState");
    EXPECT_EQ(game.Look().Objects, objectsOnCover);
}

TEST(FreeBattle, KeepsThirtyTanksFightingForAMinute) { FightFreely(Minute / 10, 0); }

// A long run, left to `make soak`.
TEST(FreeBattle, DISABLED_KeepsThirtyTanksFightingForTenMinutes) { FightFreely(Minute, 30); }

}  // namespace
}  // namespace Game
