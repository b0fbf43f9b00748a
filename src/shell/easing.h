#pragma once

#include "data/constants.h"
#include "framework/math_utils.h"

namespace Game {

/// One frame of a fade or a slide. Once the step has brought `value` within `minDis`, it lands on the target and the
/// answer is true. With the defaults, the way from 0 to 1 takes 11 frames.
inline bool EaseToward(float& value, float target, float rate = Constants::DefaultRate,
                       float minDis = Constants::DefaultMinDis) {
    value = MathUtils::SrcFollowTarget(value, target, rate, minDis);
    if (!Constants::IsTheSame(value, target, minDis)) return false;
    value = target;
    return true;
}

}  // namespace Game
