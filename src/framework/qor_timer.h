#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "core/signal.h"
#include "core/singleton.h"

namespace QorLib {

/// Delays and repeats outside the state machines. Any thread may start one; its action runs on the frame thread, in a
/// later frame, for as long as its handle is kept: `Hold(QorTimer::DelayTime(...))`.
class QorTimer final : public Singleton<QorTimer> {
public:
    static Handle DelayTime(Callback onDelay, float delaySeconds = 0.2f);
    static Handle DelayFrame(Callback onDelay, int delayFrame = 12);
    static Handle RepeatTime(Callback onRepeat, int64_t milliseconds = 0);
    static Handle RepeatFrame(Callback onRepeat, int frameOffset = 1);

    /// Runs what is due, in the order it was started.
    void Update();

private:
    struct Timer;

    Handle Start(Callback action, int64_t (*now)(), int64_t interval, bool repeats);

    std::vector<std::shared_ptr<Timer>> _running;
    std::mutex _startedMutex;
    std::vector<std::shared_ptr<Timer>> _started;
};

}  // namespace QorLib
