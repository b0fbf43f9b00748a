#pragma once

#include <vector>

#include "platform/host.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace QorLib::QorTouchManager {

/// Whether there is a touch screen. A mouse makes touches without one.
inline bool IsTouchSupported() { return Platform::Instance().Host().HasTouchScreen(); }

/// Of this frame, for whoever polls them.
inline const std::vector<Touch>& AllTouches() { return Platform::Instance().Controls().Touches(); }

}  // namespace QorLib::QorTouchManager
