/*
 * Records the frame numbers in which timers and queued tasks run. A frame lasts a sixtieth of a
 * second, so times in milliseconds translate into exact frames.
 */
#include <thread>

#include "framework/time_utils.h"
#include "support/engine_test.h"

namespace QorLib {
namespace {

using Timers = EngineTest;
using Frames = std::vector<int64_t>;

// The callback keeps a reference, so the vector must outlive the timer.
Callback NoteFrame(Frames& frames) {
    return [&frames] { frames.push_back(TimeUtils::FrameNumber()); };
}

TEST_F(Timers, RunWhenDueAndOnlyWhileHeld) {
    Frames delay, frameDelay, repeat, frameRepeat, dropped;
    const Handle held[] = {QorTimer::DelayTime(NoteFrame(delay)), QorTimer::DelayFrame(NoteFrame(frameDelay), 5),
                           QorTimer::RepeatTime(NoteFrame(repeat), 150),
                           QorTimer::RepeatFrame(NoteFrame(frameRepeat), 6)};
    QorTimer::DelayTime(NoteFrame(dropped)).Cancel();
    Step(20);
    // The default delay is due in frame 12, about 200 ms; 150 ms are 9 frames.
    EXPECT_EQ(delay, Frames{12});
    EXPECT_EQ(frameDelay, Frames{5});
    EXPECT_EQ(repeat, (Frames{9, 18}));
    EXPECT_EQ(frameRepeat, (Frames{6, 12, 18}));
    EXPECT_EQ(dropped, Frames{});
    EXPECT_FALSE(held[0].IsActive());
}

TEST_F(Timers, TasksFromAnotherThreadRunOneAFrame) {
    Frames frames;
    std::thread([&] {
        // The thread is joined before the first step, so three tasks are waiting, yet a frame
        // takes one.
        for (int i = 0; i < 3; ++i) MainThreadExecutor::Instance().Do(NoteFrame(frames));
    }).join();
    Step(5);
    EXPECT_EQ(frames, (Frames{1, 2, 3}));
}

}  // namespace
}  // namespace QorLib
