/*
 * Feeds handmade SDL events to the desktop input code and reads back what the game would see. The
 * touch tests send events through InputEvents into Input, one call of Frame for each frame of the
 * game. Text entry, frame pacing and the reading of locales are tested by themselves, without a
 * window. Time is handed to the pacer as plain numbers, so no test here waits for a clock.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/desktop_host.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/input_events.h"
#include "platform/desktop/text_entry.h"

namespace QorLib {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .which = device, .button = button, .x = x, .y = y}};
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which
    // comes in window units.
    return {.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}};
}

SDL_Event KeyDown(SDL_Keycode code) { return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}; }

SDL_Event Typed(const char* text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // SDL keeps typed text in a fixed array inside the event, so it is copied with a bound and a
    // longer text would be cut.
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    return event;
}

/// A window wider than the stage, on a display with two pixels to each unit of the mouse.
class DesktopInput : public testing::Test {
protected:
    const std::vector<Touch>& Frame(std::initializer_list<SDL_Event> events = {}) {
        // The picture is 1000 by 1280 pixels and the mouse moves over 500 by 640 units. A stage
        // 720 wide leaves 140 pixels, or 70 mouse units, free on either side.
        for (const SDL_Event& event : events) translator.Translate(event, Viewport::Fit({1000, 1280}), {500, 640});
        input.BeginFrame();
        return input.Touches();
    }

    Input input;
    InputEvents translator{input};
};

TEST_F(DesktopInput, AClickWithinOneFrameIsAPressAndThenARelease) {
    // The touch is copied because Frame returns a reference to a list that the next frame changes.
    const Touch press = Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 70, 0), MouseButton(SDL_MOUSEBUTTONUP, 70, 0)}).at(0);
    EXPECT_EQ(press.Phase, TouchPhase::Began);
    // Mouse unit (70, 0) covers the pixels 140 to 142 across and 0 to 2 down. Its middle is (141,
    // 1), one unit inside the stage's upper left corner at (-360, 640).
    EXPECT_LT(Distance(press.Position, {-359, 639}), 0.01f);
    // The release is held back for a frame. Reported together with the press, it would leave the
    // game no frame in which the touch began.
    EXPECT_EQ(Frame().at(0).Phase, TouchPhase::Ended);
    EXPECT_TRUE(Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 9, 9, 0, SDL_BUTTON_RIGHT)}).empty());
}

TEST_F(DesktopInput, FingersTakeTheLowestFreeIdAndAreNotRepeatedAsAMouse) {
    // SDL also sends a mouse event for a finger, marked with SDL_TOUCH_MOUSEID. It points to the
    // same spot as finger 901, since (250, 480) doubled is (500, 960), and must not become a third
    // touch.
    const auto& touches =
        Frame({Finger(SDL_FINGERDOWN, 901, 0.5f, 0.75f), MouseButton(SDL_MOUSEBUTTONDOWN, 250, 480, SDL_TOUCH_MOUSEID),
               Finger(SDL_FINGERDOWN, 902, 0, 0)});
    ASSERT_EQ(touches.size(), 2);
    EXPECT_EQ(touches[0].Position, (Vector2{0, -320}));

    Frame({{.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}}});
    EXPECT_EQ(touches[0].Phase, TouchPhase::Stationary) << "a hovering mouse must not drag a finger along";

    // Lifting 901 frees id 0 while 902 keeps id 1. The new finger 903 therefore gets 0, although
    // it stands second in the list.
    Frame({Finger(SDL_FINGERUP, 901, 0.5f, 0.75f)});
    Frame({Finger(SDL_FINGERDOWN, 903, 0, 0)});
    EXPECT_EQ(touches.at(0).FingerId, 1);
    EXPECT_EQ(touches.at(1).FingerId, 0);
}

TEST_F(DesktopInput, LettersAreKeysInUpperCase) {
    Frame({KeyDown(SDLK_w), KeyDown(SDLK_LEFT)});
    EXPECT_TRUE(input.WasKeyPressed(Key{'W'}));
    EXPECT_TRUE(input.IsKeyHeld(Key::Left));
}

TEST(TextEntry, TakesTypingOnlyWhileOpenAndErasesWholeCharacters) {
    TextEntry entry;
    EXPECT_FALSE(entry.Take(Typed("x")));
    entry.Open({});
    for (const SDL_Event& event :
         {KeyDown(SDLK_BACKSPACE), Typed("a坦克"), KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_RETURN)}) {
        EXPECT_TRUE(entry.Take(event));
    }
    EXPECT_EQ(entry.Text(), "a坦");
    EXPECT_EQ(entry.Status(), KeyboardStatus::Done);

    entry.Open({.Type = KeyboardType::NumberPad});
    for (const SDL_Event& event : {Typed("4x2"), KeyDown(SDLK_ESCAPE)}) entry.Take(event);
    // Opening again has cleared the old text, and the number pad drops the x. Cancelling leaves
    // the typed digits readable.
    EXPECT_EQ(entry.Text(), "42");
    EXPECT_EQ(entry.Status(), KeyboardStatus::Canceled);
}

TEST(FramePacer, StepsSixtyTimesASecondAtAnyDisplayRateUntilItCannotCatchUp) {
    // Down to 20 pictures a second the pacer makes up for lost time, with 3 steps for each picture
    // at 20. At 10 it would need 6 but gives 4, hence 400 steps in ten seconds, and at 1 it gives
    // 40.
    const std::pair<int, int> cases[] = {{144, 600}, {60, 600}, {50, 600}, {20, 600}, {10, 400}, {1, 40}};
    for (const auto& [picturesPerSecond, stepsInTenSeconds] : cases) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(start);
        int steps = 0;
        for (int picture = 1; picture <= picturesPerSecond * 10; ++picture) {
            // Each time is worked out from the start, multiplying before dividing, so that
            // rounding does not add up over the pictures.
            steps += pacer.TakeDueSteps(start + std::chrono::microseconds(1'000'000) * picture / picturesPerSecond);
        }
        EXPECT_NEAR(steps, stepsInTenSeconds, 1) << picturesPerSecond;
    }
}

TEST(DesktopHost, TellsTheTwoChineseScriptsApart) {
    using enum SystemLanguage;
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en_GB.UTF-8", English},           {"zh_TW.UTF-8", ChineseTraditional}, {"zh_HK", ChineseTraditional},
        {"zh_CN.UTF-8", ChineseSimplified}, {"zh_SG", ChineseSimplified},        {"C", Other}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace QorLib
