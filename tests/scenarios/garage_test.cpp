/*
 * Drags pieces between tiles in the garage and reads back what stands on them, through PieceOn.
 * Tests that care about the save run one game in an inner block and open a second on the same
 * folder after the first is gone. The others look at the battle, the messages or the screen that
 * follows a move.
 */
#include <algorithm>

#include "data/player_prefs_manager.h"
#include "framework/i18n.h"
#include "playtest/castle_steps.h"
#include "scenarios/castle_scenario.h"
#include "shell/triggers.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using namespace CastleSteps;

/// "Tank", a weapon's id and its slots, or nothing.
std::string PieceOn(Playtest& game, Vector2Int tile) {
    // One look serves both lists, so tanks and weapons are from the same moment. Each match is
    // appended, so two pieces on one tile give a joined text such as "TankMortar x1", which equals
    // no single piece and fails the comparison.
    const GameView view = game.Look();
    std::string pieces;
    for (const TankView& tank : view.Tanks) pieces += tank.Tile == tile ? "Tank" : "";
    for (const WeaponView& weapon : view.Weapons) {
        if (weapon.Tile == tile) pieces += weapon.Id + " x" + std::to_string(weapon.Slots);
    }
    return pieces;
}

TEST(Garage, PiecesGoOnlyToFreeTilesOfTheirKindAndStayThere) {
    // The rows run in one game and build on each other. The tank on {7, 14} can be tried four
    // times because each of those moves is refused and leaves it in place.
    const struct {
        const char* Piece;
        Vector2Int From;
        Vector2Int To;
        bool IsAccepted;
    } moves[] = {
        {"Tank", {4, 14}, {3, 18}, true},        {"Tank", {5, 14}, {3, 9}, true},
        {"Tank", {7, 14}, {4, 16}, false},       {"Tank", {7, 14}, {6, 18}, false},
        {"Tank", {7, 14}, {5, 13}, false},       {"Tank", {7, 14}, {7, 17}, false},
        {"Mortar x1", {5, 13}, {3, 16}, true},   {"Missile x1", {6, 16}, {4, 10}, true},
        {"Missile x1", {7, 13}, {5, 18}, false}, {"Missile x1", {7, 13}, {8, 14}, false},
        {"Missile x1", {7, 13}, {9, 13}, false},
    };
    const TemporaryFolder folder;
    {
        CastleScenario game({.DataFolder = folder.Path()});
        OpenGarage(game);
        for (const auto& [piece, from, to, isAccepted] : moves) {
            // Read before the move, since a refused piece must leave its target as it was, whether
            // that was empty or taken.
            const std::string occupant = PieceOn(game, to);
            MovePiece(game, from, to);
            EXPECT_EQ(PieceOn(game, from), isAccepted ? "" : piece) << to.x << ", " << to.y;
            EXPECT_EQ(PieceOn(game, to), isAccepted ? piece : occupant) << to.x << ", " << to.y;
        }
        LeaveGarage(game);
        // {3, 18} holds the tank from the first row of the table, so there is something to drag.
        MovePiece(game, {3, 18}, {4, 18});
        EXPECT_EQ(PieceOn(game, {3, 18}), "Tank") << "nothing moves at the hub";
    }
    CastleScenario game({.DataFolder = folder.Path()});
    // This game has only the save to go by: an accepted piece must be at its target, a refused one
    // where it began.
    for (const auto& [piece, from, to, isAccepted] : moves) EXPECT_EQ(PieceOn(game, isAccepted ? to : from), piece);
}

TEST(Garage, AWeaponEquippedThereFiresInTheNextBattle) {
    CastleScenario game;
    OpenGarage(game);
    MovePiece(game, {5, 13}, {3, 16});
    LeaveGarage(game);
    game.StartBattle();
    // The weapon is looked up by tile, because its charge changes with each look. The result of
    // the search is used directly, so a weapon must stand on {3, 16}; the move in the garage puts
    // it there.
    const auto mortarCharges = [&] {
        const auto weapons = game.Look().Weapons;
        return std::ranges::find(weapons, Vector2Int{3, 16}, &WeaponView::Tile)->FullSlots;
    };
    // The drag needs a loaded weapon, so the test waits for the one full slot first and then sees
    // it drop to 0.
    ASSERT_TRUE(game.WaitUntil([&] { return mortarCharges() == 1; }, 15'000));
    game.Drag(ScreenPositionOf({3, 16}), ScreenPositionOf({6, 18}));
    EXPECT_EQ(mortarCharges(), 0);
    EXPECT_TRUE(game.WaitUntil([&] { return game.Device().Audio().TimesPlayed("Audio/snd_mortar") > 0; }, 3000));
}

TEST(Garage, AMergeIsAskedForAndTheHelpButtonWaitsForTheAnswer) {
    const TemporaryFolder folder;
    {
        CastleScenario game({.DataFolder = folder.Path()});
        OpenGarage(game);
        // Dropping a missile on another asks a question first. While that is open the help button
        // must not change the screen, and "No" must leave the missile on its old tile.
        MovePiece(game, {7, 13}, {8, 13});
        game.TapLabel("i");
        ASSERT_EQ(game.Look().Screen, "GameRamvelGarageState");
        TapText(game, "No");
        game.Wait(500);
        EXPECT_EQ(PieceOn(game, {7, 13}), "Missile x1");

        // Slots add up: 1 + 1 makes x2 on {8, 13}, and that with the single one on {6, 16} makes
        // x3. Each merge uses up one weapon, so two merges leave three.
        MergeWeapons(game, {7, 13}, {8, 13});
        MergeWeapons(game, {8, 13}, {6, 16});
    }
    CastleScenario game({.DataFolder = folder.Path()});
    EXPECT_EQ(PieceOn(game, {6, 16}), "Missile x3");
    EXPECT_EQ(game.Look().Weapons.size(), 3u);
}

TEST(Garage, AMergeBeyondTheLimitIsRefused) {
    CastleScenario game;
    game.ManTheWall({"TankAttacker", "TankAttacker", "Laser", "Laser"});
    // Seven lasers in one button.
    const std::string full = PlayerPrefsManager::RamvelOwnedWeaponModelIdList().back();
    // The last id in the list is the laser that ManTheWall put on {7, 16}. Its one slot and these
    // six make seven, and the merged weapon keeps its tile.
    const auto six =
        PlayerPrefsManager::AddRamvelOwnedWeapons({RamvelOwnedWeaponModelParams::CreateSecStr("Laser", 6, false)});
    PlayerPrefsManager::MergeOwnedWeapons(full, six.at(0));
    // The save was changed behind the running game, so the castle is left and entered again to
    // show it.
    Triggers::Instance().TriggerExitGame();
    EnterCastle(game);

    OpenGarage(game);
    // Both weapons are of the same kind with one slot each, and still this kind cannot be merged.
    MovePiece(game, {4, 16}, {5, 16});
    EXPECT_TRUE(game.Look().Shows(I18N::Translate("CantMergeMessage")));
    EXPECT_EQ(PieceOn(game, {4, 16}), "TankAttacker x1");
    // 1 + 7 would be 8, one above the limit of 7 that the message names.
    MovePiece(game, {6, 16}, {7, 16});
    EXPECT_TRUE(game.Look().Shows(I18N::Translate("MergeLimitMessage", 7)));
    EXPECT_EQ(PieceOn(game, {6, 16}), "Laser x1");
    EXPECT_EQ(PieceOn(game, {7, 16}), "Laser x7");
}

TEST(Garage, TheSwipeBackNeedsATankOnTheWall) {
    CastleScenario game;
    OpenGarage(game);
    // This takes the last tank off the wall, so the swipe is answered with a message and the
    // garage stays.
    MovePiece(game, {6, 18}, {6, 12});
    game.Swipe(SwipeDirection::Down);
    EXPECT_EQ(game.Look().Screen, "GameRamvelGarageState");
    EXPECT_TRUE(game.Look().Shows(I18N::Translate("ThereMustBeAtLeastNEquippedTank", 1)));

    MovePiece(game, {6, 12}, {9, 18});
    // Quick and downward, but it carries a tank.
    game.Press(ScreenPositionOf({4, 14}));
    game.Wait(230);
    game.Move(ScreenPositionOf({4, 10}));
    game.Release();
    EXPECT_EQ(game.Look().Screen, "GameRamvelGarageState");
    game.Wait(500);
    // The same direction with nothing in hand now leads out, as the tank on {9, 18} counts as
    // being on the wall.
    game.Swipe(SwipeDirection::Down);
    EXPECT_EQ(game.Look().Screen, "GameRamvelMainState");
}

}  // namespace
}  // namespace Game
