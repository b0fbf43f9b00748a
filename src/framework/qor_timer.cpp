/*
 * Keeps timers that count in milliseconds or in frames, depending on the clock function they hold.
 * `Start` puts a new timer into a separate, locked list, and `Update` takes that list over before
 * it runs what is due, so actions may start timers without disturbing the loop.
 */
#include "framework/qor_timer.h"

#include <algorithm>
#include <cmath>

#include "framework/time_utils.h"

namespace QorLib {

struct QorTimer::Timer : Handle::Ticket {
    Callback Action;
    int64_t (*Now)() = nullptr;  ///< In milliseconds or in frames.
    int64_t Interval = 0;
    int64_t Due = 0;
    bool Repeats = false;
};

Handle QorTimer::DelayTime(Callback onDelay, float delaySeconds) {
    return Instance().Start(std::move(onDelay), TimeUtils::NowMilliseconds, std::lround(delaySeconds * 1000), false);
}

Handle QorTimer::DelayFrame(Callback onDelay, int delayFrame) {
    return Instance().Start(std::move(onDelay), TimeUtils::FrameNumber, delayFrame, false);
}

Handle QorTimer::RepeatTime(Callback onRepeat, int64_t milliseconds) {
    return Instance().Start(std::move(onRepeat), TimeUtils::NowMilliseconds, milliseconds, true);
}

Handle QorTimer::RepeatFrame(Callback onRepeat, int frameOffset) {
    return Instance().Start(std::move(onRepeat), TimeUtils::FrameNumber, frameOffset, true);
}

Handle QorTimer::Start(Callback action, int64_t (*now)(), int64_t interval, bool repeats) {
    auto timer = std::make_shared<Timer>();
    timer->Action = std::move(action);
    timer->Now = now;
    // At least one tick, so an interval of 0 comes due in the next millisecond or frame.
    timer->Interval = std::max<int64_t>(interval, 1);
    timer->Due = now() + timer->Interval;
    timer->Repeats = repeats;
    const std::scoped_lock lock(_startedMutex);
    _started.push_back(timer);
    return Handle(std::move(timer));
}

void QorTimer::Update() {
    {
        const std::scoped_lock lock(_startedMutex);
        _running.insert(_running.end(), _started.begin(), _started.end());
        _started.clear();
    }
    for (const auto& timer : _running) {
        // An earlier action in this pass may have cancelled this timer.
        if (!timer->IsActive || timer->Now() < timer->Due) continue;
        // Counted from the old due time, so lateness does not add up: due at 1000 with an interval
        // of 100 and run at 1030, it is next due at 1100. After a stall it runs once per update
        // until it has caught up.
        timer->Due += timer->Interval;
        if (!timer->Repeats) timer->IsActive = false;
        if (timer->Action) timer->Action();
    }
    std::erase_if(_running, [](const auto& timer) { return !timer->IsActive; });
}

}  // namespace QorLib
