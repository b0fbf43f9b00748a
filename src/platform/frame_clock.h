#pragma once

#include <atomic>
#include <cstdint>

namespace QorLib {

/// Game time. It starts at a given moment and moves on by a sixtieth of a second with every step, so neither a slow
/// display nor a change of the system clock alters a game.
class FrameClock {
public:
    static constexpr int StepsPerSecond = 60;

    explicit FrameClock(int64_t startUnixMs) : _startUnixMs(startUnixMs) {}

    void Advance() { ++_frame; }

    /// 0 during start-up, 1 in the first step.
    int64_t Frame() const { return _frame; }
    int64_t UnixMilliseconds() const { return _startUnixMs + _frame * 1000 / StepsPerSecond; }

private:
    int64_t _startUnixMs;
    std::atomic<int64_t> _frame = 0;  // Timers may be started from other threads.
};

}  // namespace QorLib
