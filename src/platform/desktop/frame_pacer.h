#pragma once

#include <algorithm>
#include <chrono>

#include "platform/frame_clock.h"

namespace QorLib {

/// Keeps the steps in time with the wall clock, however long drawing takes.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int MaxCatchUp = 4;
    static constexpr auto StepLength = Clock::duration(std::chrono::seconds(1)) / FrameClock::StepsPerSecond;

    explicit FramePacer(Clock::time_point start) : _nextStep(start) {}

    Clock::time_point NextStep() const { return _nextStep; }

    /// The steps to run now. Any beyond `MaxCatchUp` are forgotten: after a stall the game goes on where it was.
    int TakeDueSteps(Clock::time_point now) {
        if (now < _nextStep) return 0;
        const int64_t due = (now - _nextStep) / StepLength + 1;
        _nextStep += due * StepLength;
        return static_cast<int>(std::min<int64_t>(due, MaxCatchUp));
    }

private:
    Clock::time_point _nextStep;
};

}  // namespace QorLib
