/*
 * Checks which screen every gesture leads to and that badly timed ones do no harm. The two table
 * tests hand their moves to Walk, which plays them in a single game, so each row starts on the
 * screen named by the row before. The rest are about time: taps during a fade, settings that close
 * by themselves, and a long random run that BackOut brings back to the hub after each round.
 */
#include <random>
#include <variant>

#include "framework/i18n.h"
#include "playtest/castle_steps.h"
#include "scenarios/castle_scenario.h"

namespace Game {
namespace {

using namespace CastleSteps;
using enum SwipeDirection;

constexpr const char* Hub = "GameRamvelMainState";
constexpr const char* Battle = "GameRamvelPlayState";
constexpr const char* Garage = "GameRamvelGarageState";
constexpr const char* Store = "GameRamvelStoreState";
constexpr const char* Settings = "GameRamvelSettingsState";
constexpr const char* Help = "GameRamvelMainGestureDescState";
constexpr const char* GarageHelp = "GameRamvelGarageGestureDescState";

constexpr Vector2 CornerButton{310, 545};
constexpr Vector2 SpeakerButton{-305, 405};
constexpr Vector2 LanguageButton{-305, 310};

// Rows go down the page in steps of 208: row 0 is at y 480, row 1 at 272, row 2 at 64 and row 3 at
// -144.
constexpr Vector2 HelpEntry(int row) { return {0, 480 - 208 * static_cast<float>(row)}; }

// The type held in Gesture decides how the move is made: a direction is swiped, a point is tapped.
struct Move {
    std::variant<SwipeDirection, Vector2> Gesture;
    const char* LeadsTo;
};

void Walk(const std::vector<Move>& moves) {
    CastleScenario game;
    for (const Move& move : moves) {
        if (const auto* direction = std::get_if<SwipeDirection>(&move.Gesture)) {
            game.Swipe(*direction);
        } else {
            game.Tap(std::get<Vector2>(move.Gesture));
        }
        // The next gesture must not fall into the change of screen, where it could be ignored.
        game.Wait(1200);
        // The check leaves Walk at the first wrong screen, since all later rows would start from
        // the wrong place. The distance between the pointers is the index of the row.
        ASSERT_EQ(game.Look().Screen, move.LeadsTo) << "move " << &move - moves.data();
    }
}

TEST(Navigation, EverySwipeLeadsWhereItShould) {
    // A row that names the screen already shown expects the gesture to do nothing there, as with
    // Up, Left and Right in the garage.
    Walk({{Up, Garage},
          {Up, Garage},
          {Left, Garage},
          {Right, Garage},
          {Down, Hub},
          {Left, Store},
          {Down, Store},
          {Right, Hub},
          {Right, Settings},
          {Right, Settings},
          {Left, Store},
          {Right, Hub},
          {Right, Settings},
          {Up, Garage},
          {Down, Hub},
          {Right, Settings},
          {Down, Battle}});
}

TEST(Navigation, EveryHelpEntryLeadsWhereItSays) {
    // The same entry can mean another screen on another page: entry 0 starts a battle from the
    // hub's help but returns to the hub from the garage's.
    Walk({{CornerButton, Help},
          {Down, Help},
          {HelpEntry(1), Store},
          {Right, Hub},
          {CornerButton, Help},
          {HelpEntry(2), Settings},
          {CornerButton, Help},
          {CornerButton, Hub},
          {CornerButton, Help},
          {HelpEntry(3), Garage},
          {CornerButton, GarageHelp},
          {CornerButton, Garage},
          {CornerButton, GarageHelp},
          {HelpEntry(0), Hub},
          {CornerButton, Help},
          {HelpEntry(0), Battle}});
}

TEST(Navigation, AHelpPageTakesNoTapWhileItFades) {
    CastleScenario game;
    game.Tap(CornerButton);
    // Taken, this second tap would close the page again and show the hub.
    game.Tap(CornerButton);
    game.Wait(500);
    ASSERT_EQ(game.Look().Screen, Help);
    // Only the first of these three taps may count. If the second did, entry 0 would start a
    // battle instead of leaving the garage on screen.
    game.Tap(HelpEntry(3));
    game.Tap(HelpEntry(0));
    game.Tap(CornerButton);
    game.Wait(500);
    EXPECT_EQ(game.Look().Screen, Garage);
}

TEST(Settings, ReturnByThemselvesOnlyWhenLeftAlone) {
    CastleScenario game;
    game.Swipe(Right);
    // From settled settings this swipe would lead to the garage.
    game.Swipe(Up);  // Still sliding in.
    game.Wait(4400);
    game.Tap(SpeakerButton);
    EXPECT_TRUE(game.Device().Audio().IsListenerPaused());
    // The two waits add up to 8800, well past the time after which the settings close, so they
    // stay only because the tap between them starts the count again.
    game.Wait(4400);
    game.Tap(SpeakerButton);
    EXPECT_FALSE(game.Device().Audio().IsListenerPaused());

    game.Tap(LanguageButton);
    // Longer than the settings would stay by themselves, but the open language choice holds them.
    game.Wait(6000);
    game.TapLabel("简体中文");
    game.TapLabel("OK");
    game.Wait(4500);
    EXPECT_EQ(game.Look().Screen, Settings);
    EXPECT_FALSE(game.Look().Shows("Owned:"));
    // Translate now answers in the newly chosen language, so this looks for the new text, while
    // the English label must be gone.
    EXPECT_TRUE(game.Look().Shows(I18N::Translate("MyOwn")));
    // 4500 after the last tap was still too early and 5100 is enough, so the time limit is tested
    // from both sides.
    game.Wait(600);
    EXPECT_EQ(game.Look().Screen, Hub);
}

/// Answers whatever is open and backs out of whichever screen this is.
void BackOut(Playtest& game) {
    // One step for each call, with questions answered before the screen is left. Settings have no
    // branch here because they close by themselves while the caller waits.
    const GameView view = game.Look();
    for (const char* answer : {"Leave", "Cancel", "No"}) {
        if (view.Shows(I18N::Translate(answer))) return TapText(game, answer);
    }
    if (view.Screen == Store) return game.Swipe(Right);
    if (view.Screen == GarageHelp) return game.Tap(HelpEntry(0));
    if (view.Screen == Garage || view.Screen == Help) game.Tap(CornerButton);
}

TEST(Navigation, AnImpatientPlayerBreaksNothing) {
    // Everything but the ways into a battle.
    constexpr Vector2 Targets[] = {CornerButton, SpeakerButton, LanguageButton, HelpEntry(1), HelpEntry(2),
                                   HelpEntry(3), {-320, 600},   {-240, -600},   {0, -600},    {240, -600},
                                   {-70, -60},   {0, -560},     {100, -230},    {0, -180}};
    constexpr SwipeDirection Swipes[] = {Left, Left, Right, Right, Up};
    // A fixed seed and plain remainders give the same touches on every run and with every standard
    // library, so a failed round can be repeated.
    std::mt19937 dice(8);

    CastleScenario game;
    for (int round = 0; round < 12; ++round) {
        for (int touch = 0; touch < 40; ++touch) {
            if (dice() % 3 == 0) {
                game.Swipe(Swipes[dice() % std::size(Swipes)]);
            } else {
                game.Tap(Targets[dice() % std::size(Targets)]);
            }
            // Between 0 and 13 steps, so that many touches land while a screen is still changing.
            game.Step(static_cast<int>(dice() % 14));
        }
        // Ends as soon as the hub shows without popups. Each try waits first, which also gives the
        // settings time to close.
        for (int tries = 0; tries < 12 && (game.Look().Screen != Hub || !game.Look().Popups.empty()); ++tries) {
            game.Wait(1000);
            BackOut(game);
        }
        ASSERT_EQ(game.Look().Screen, Hub) << "round " << round;
        ASSERT_TRUE(game.Look().Popups.empty()) << "round " << round;
    }
}

}  // namespace
}  // namespace Game
