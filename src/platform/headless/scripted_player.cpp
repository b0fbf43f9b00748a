/*
 * Turns gestures into touch events for the platform's input and runs a frame after each, so the
 * game sees the changes one at a time. `_fingers` keeps where a pressed finger is, which Release
 * needs for its event.
 */
#include "platform/headless/scripted_player.h"

#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace QorLib {
namespace {

constexpr float SwipeLength = 240;
constexpr int SwipeFrames = 6;
constexpr int DragHoldMs = 300;
constexpr int DragFrames = 10;

void Report(Touch event) { Platform::Instance().Controls().Report(event); }

}  // namespace

void ScriptedPlayer::Step(int frames) {
    for (; frames > 0; --frames) RunFrame();
}

void ScriptedPlayer::Wait(int milliseconds) { Step(FramesOf(milliseconds)); }

void ScriptedPlayer::Press(Vector2 position, int finger) {
    _fingers[finger] = position;
    Report({finger, TouchPhase::Began, position});
    Step();
}

void ScriptedPlayer::Move(Vector2 position, int finger) {
    if (IsPressing(finger)) _fingers[finger] = position;
    Report({finger, TouchPhase::Moved, position});
    Step();
}

void ScriptedPlayer::Release(int finger) {
    // A finger that is not down sends no event, but the frame still runs.
    if (const auto lifted = _fingers.extract(finger)) Report({finger, TouchPhase::Ended, lifted.mapped()});
    Step();
}

void ScriptedPlayer::Tap(Vector2 position) {
    Press(position);
    Release();
}

void ScriptedPlayer::Swipe(SwipeDirection direction) {
    // In the order of SwipeDirection, which is the index. Up runs from (0, -120) to (0, 120).
    constexpr Vector2 Headings[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    const Vector2 end = Headings[static_cast<int>(direction)] * (SwipeLength / 2);
    Press(-end);
    Slide(-end, end, SwipeFrames);
    Release();
}

void ScriptedPlayer::Drag(Vector2 from, Vector2 to) {
    Press(from);
    Wait(DragHoldMs);
    Slide(from, to, DragFrames);
    Step();  // What is dragged may follow the finger a frame late.
    Release();
}

int ScriptedPlayer::FramesOf(int milliseconds) {
    // Rounds up: 300 ms make 18 frames, and 17 ms make 2.
    return static_cast<int>((int64_t{milliseconds} * FrameClock::StepsPerSecond + 999) / 1000);
}

void ScriptedPlayer::Slide(Vector2 from, Vector2 to, int frames) {
    // Ends exactly on `to` and leaves out `from`, where the finger already is: 0 to 240 in 6
    // frames gives 40, 80 and so on.
    for (int left = frames - 1; left >= 0; --left)
        Move(to + (from - to) * static_cast<float>(left) / static_cast<float>(frames));
}

}  // namespace QorLib
