/*
 * Stateless helpers for rounding, easing and angles. The easing overloads differ in how they close
 * the last bit of a gap: floats have a smallest step and a snap, vectors just the snap, and ints
 * round the step away from zero.
 */
#include "framework/math_utils.h"

#include <algorithm>
#include <cstdint>

namespace QorLib::MathUtils {

float MakePreciseFloat(float number, int decimals) {
    float scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // `floor` goes towards minus infinity, so -1.234 at two decimals becomes -1.24.
    return std::floor(number * scale) / scale;
}

float SrcFollowTarget(float src, float target, float followRate, float minDis) {
    constexpr float SmallestStep = 0.005f;
    const float gap = target - src;
    if (std::abs(gap) <= minDis) return target;
    // A share below 0.005 is raised to that, and `min` keeps the step from passing the target.
    if (gap > 0) return std::min(src + std::max(gap * followRate, SmallestStep), target);
    return std::max(src + std::min(gap * followRate, -SmallestStep), target);
}

Vector2 SrcFollowTarget(Vector2 src, Vector2 target, float followRate, float minDis) {
    return Distance(src, target) < minDis ? target : src + (target - src) * followRate;
}

int SrcFollowTarget(int src, int target, float followRate) {
    // Widened first, as the difference of two ints can exceed an int.
    const int64_t gap = int64_t{target} - src;
    const float step = static_cast<float>(gap) * followRate;
    // At rate 0.5, `ceil` turns a gap of 1 into a step of 1, and a gap of 5 into 3.
    if (gap > 0) return static_cast<int>(src + std::min(static_cast<int64_t>(std::ceil(step)), gap));
    return static_cast<int>(src + std::max(static_cast<int64_t>(std::floor(step)), gap));
}

float CalcDegree(float radian) { return radian * -57.29578f; }

float CalcDegree(Vector2 direction) { return CalcDegree(CalcRadian(direction)); }

float CalcRadian(float degree) { return degree * -0.017453292f; }

float CalcRadian(Vector2 direction) { return std::atan2(direction.y, direction.x); }

Vector2 RadianToDirection(float radian) { return {std::cos(radian), std::sin(radian)}; }

Vector2 Normalize(Vector2 vector, float length) {
    const float current = vector.Length();
    return current > 0.00001f ? vector / current * length : Vector2{};
}

}  // namespace QorLib::MathUtils
