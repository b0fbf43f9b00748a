/*
 * Reads the platform clock and shifts its time to another origin.
 */
#include "framework/time_utils.h"

#include "platform/frame_clock.h"
#include "platform/platform.h"

namespace QorLib::TimeUtils {

int64_t NowMilliseconds() {
    // 719,162 days of 86,400,000 ms each.
    constexpr int64_t YearOneToUnixEpochMs = 62'135'596'800'000;
    return Platform::Instance().Clock().UnixMilliseconds() + YearOneToUnixEpochMs;
}

int64_t FrameNumber() { return Platform::Instance().Clock().Frame(); }

}  // namespace QorLib::TimeUtils
