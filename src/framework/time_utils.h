#pragma once

#include <cstdint>

namespace QorLib::TimeUtils {

/// UTC milliseconds since the start of the year 1, an origin that saved games rely on. Constant within a frame.
int64_t NowMilliseconds();

/// The number of the running frame, from 1.
int64_t FrameNumber();

}  // namespace QorLib::TimeUtils
