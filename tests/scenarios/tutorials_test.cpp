/*
 * Leads a new player through the tutorials, in one go or broken off by restarts, and tries moves
 * that a lesson must refuse. Each Run is one game on the fixture's folder, so the save that one
 * leaves is where the next begins, and the order of the runs matters. The castle steps make the
 * gestures and wait for popups by name, and the checks compare the pieces, popups and gold that
 * Look reports.
 */
#include <algorithm>

#include "data/player_prefs_manager.h"
#include "framework/i18n.h"
#include "playtest/castle_steps.h"
#include "scenarios/scenario.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using namespace CastleSteps;
using enum SwipeDirection;
using Names = std::vector<std::string>;

constexpr const char* TankStep = "TutorialDescWithDragTankToEquippedLocPopup";
constexpr const char* WeaponStep = "TutorialDescWithDragWepBtnToWepLocPopup";
constexpr const char* LaunchStep = "TutorialDescWithLaunchSubWeaponPopup";
constexpr const char* LastGarageStep = "DragToFrontLineOfCastleTutorialPopup";

/// Runs of the game on one save, each played from the hub that it starts in.
class Tutorials : public testing::Test {
protected:
    // The game is gone before Run returns, so the next Run can open the same folder.
    void Run(const std::function<void(Scenario&)>& play) {
        Scenario game({.DataFolder = _folder.Path()});
        EnterCastle(game);
        play(game);
    }

    static void BeginGarageLesson(Scenario& game) {
        FollowGesture(game, "DragToGarageTutorialPopup", Up);
        ReadDescription(game, TankStep);
    }

    static void ExpectAllPiecesAtTheHub(Scenario& game) {
        // Gives a late popup time to come before the list is expected to be empty.
        game.Wait(2000);
        const GameView view = game.Look();
        EXPECT_EQ(view.Screen, "GameRamvelMainState");
        EXPECT_EQ(view.Popups, Names{});
        EXPECT_EQ(view.Tanks.size(), 5u);
        EXPECT_EQ(view.Weapons.size(), 5u);
        EXPECT_EQ(view.Mission, 1);
    }

private:
    // GoogleTest makes a new fixture for each test, so the save passes from Run to Run but not
    // from test to test.
    TemporaryFolder _folder;
};

TEST_F(Tutorials, LeadANewPlayerToTheHub) {
    Run([](Scenario& game) {
        PlayTutorials(game);
        ExpectAllPiecesAtTheHub(game);
        EXPECT_GT(game.Look().Gold, 0);
    });
}

TEST_F(Tutorials, GoOnAfterARestartAtAnyStep) {
    Run([](Scenario& game) {
        FollowGesture(game, "DragToPlayTutorialPopup", Down);
        ReadDescription(game, "TutorialDescPopup");
        AwaitPopup(game, LaunchStep);
    });
    // The run above was broken off inside the battle lesson, so the lesson is played in full here.
    Run(PlayBattleLesson);
    Run([](Scenario& game) {
        BeginGarageLesson(game);
        MovePiece(game, {4, 14}, {4, 18});
        AwaitPopup(game, WeaponStep);
    });
    Run([](Scenario& game) {
        BeginGarageLesson(game);
        // No tank is moved in this run: the one that went to {4, 18} in the run before already
        // satisfies the tank step.
        ReadDescription(game, WeaponStep);
        MovePiece(game, {5, 13}, {5, 16});
        AwaitPopup(game, LastGarageStep);
    });
    Run([](Scenario& game) {
        FollowGesture(game, "DragToStoreTutorialPopup", Left);
        AwaitScreen(game, "GameRamvelStoreState");
    });
    Run(PlayStoreLesson);
    Run([](Scenario& game) { AwaitPopup(game, "AllTutorialCompletePopup"); });
    Run(ExpectAllPiecesAtTheHub);
}

TEST_F(Tutorials, TheBattleLessonAcceptsOnlyWhatItHasTaught) {
    Run([](Scenario& game) {
        // Used twice below: before the launch step has been read it must leave the weapon loaded,
        // and afterwards it must win the battle.
        const auto launch = [&] { game.Drag(ScreenPositionOf({6, 16}), ScreenPositionOf({6, 18})); };
        const auto isLoaded = [&] { return std::ranges::any_of(game.Look().Weapons, &WeaponView::FullSlots); };
        game.Swipe(Down);  // Too early.
        AwaitPopup(game, "DragToPlayTutorialPopup");
        // The lesson waits for a swipe down, so the other directions and the tap must leave its
        // popup in place.
        for (const SwipeDirection direction : {Up, Left, Right}) game.Swipe(direction);
        game.Tap({0, -180});
        game.Wait(1000);
        ASSERT_EQ(game.Look().Popups, Names{"DragToPlayTutorialPopup"});

        game.Swipe(Down);
        ASSERT_TRUE(game.WaitUntil([&] { return game.Look().HasPopup("TutorialDescPopup"); }, 30'000));
        game.Tap({0, 0});  // Still sliding in.
        game.Wait(12'000);
        ASSERT_TRUE(game.Look().Shows(I18N::Translate("ClickAnyWhereToContinue")));
        ReadDescription(game, "TutorialDescPopup");
        ASSERT_TRUE(isLoaded());
        launch();
        EXPECT_TRUE(isLoaded()) << "the button is not to be used yet";

        // The tank holds its fire, however long the player hesitates.
        ReadDescription(game, LaunchStep);
        game.Wait(30'000);
        ASSERT_EQ(game.Look().Popups, Names{});
        launch();
        AwaitPopup(game, "MissionEndPopup");
        EXPECT_TRUE(game.Look().Shows(I18N::Translate("MissionComplete")));
        EXPECT_EQ(game.Look().Popups, Names{"MissionEndPopup"}) << "no offer comes with this victory";
    });
    // The finished battle lesson is in the save, so a new run goes on with the garage.
    Run([](Scenario& game) { AwaitPopup(game, "DragToGarageTutorialPopup"); });
}

TEST_F(Tutorials, TheGarageLessonNeverRunsOutOfPieces) {
    Run([](Scenario& game) {
        PlayBattleLesson(game);
        BeginGarageLesson(game);
        EXPECT_EQ(game.Look().Tanks.size(), 2u);
        MovePiece(game, {4, 14}, {3, 10});
        game.Wait(1000);
        EXPECT_EQ(game.Look().Popups, Names{}) << "a garage tile does not end the step";
    });
    Run([](Scenario& game) {
        BeginGarageLesson(game);
        EXPECT_EQ(game.Look().Tanks.size(), 5u);
        MovePiece(game, {5, 13}, {5, 16});  // Not the weapons' turn.
        // The tank that the first run put on {3, 10} is still there, and moving it to {5, 18} ends
        // the step.
        MovePiece(game, {3, 10}, {5, 18});

        ReadDescription(game, WeaponStep);
        EXPECT_EQ(game.Look().Weapons.size(), 2u);
        // The merge uses up the piece at {5, 13} that the lesson wants at {5, 16}, so the merged
        // one at {9, 13} has to serve instead.
        MergeWeapons(game, {5, 13}, {9, 13});  // Into the hidden mortar.
        EXPECT_EQ(game.Look().Weapons.size(), 4u);
        MovePiece(game, {9, 13}, {5, 16});
        AwaitPopup(game, LastGarageStep);
    });
}

TEST_F(Tutorials, ADamagedRecordWithNobodyOnTheWallSkipsTheBattleLesson) {
    Run([](Scenario&) {
        const std::vector<std::string> tanks = PlayerPrefsManager::RamvelOwnedVehicleModelIdList();
        // Puts the tanks side by side on {3, 10}, {4, 10} and so on, which leaves none on the
        // wall.
        for (int index = 0; index < std::ssize(tanks); ++index) {
            ASSERT_TRUE(PlayerPrefsManager::SetRamvelOwnedVehicleLoc(tanks[index], {3 + index, 10}));
        }
    });
    Run([](Scenario& game) {
        FollowGesture(game, "DragToPlayTutorialPopup", Down);
        AwaitPopup(game, "DragToGarageTutorialPopup");
        EXPECT_EQ(game.Look().Gold, 0) << "no battle was fought";
    });
}

TEST_F(Tutorials, ClosingALessonBetweenTwoPassesOfTheFingerIsHarmless) {
    // The finger rests for 300 ms from the moment that the box has arrived.
    Run([](Scenario& game) {
        const auto isOpen = [&] { return game.Look().Shows(I18N::Translate("ClickAnyWhereToContinue")); };
        FollowGesture(game, "DragToPlayTutorialPopup", Down);
        ReadDescription(game, "TutorialDescPopup");
        ASSERT_TRUE(game.WaitUntil(isOpen, 30'000));
        ASSERT_EQ(game.Look().Popups, Names{LaunchStep});
        // Ten frames at 60 a second are about 167 ms, so the first tap falls within the finger's
        // rest of 300 ms.
        game.Step(10);
        game.Tap({0, 0});
        game.Tap({0, 0});
        AwaitNoPopups(game);
    });
}

}  // namespace
}  // namespace Game
