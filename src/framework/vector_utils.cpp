/*
 * Solves line crossings with cross products, and measures angles. The point and segment tests both
 * build on `LinesIntersect`, which treats its inputs as endless lines.
 */
#include "framework/vector_utils.h"

#include <algorithm>

namespace QorLib::VectorUtils {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool RangesOverlap(float a, float b, float c, float d) {
    return std::max(a, b) >= std::min(c, d) && std::max(c, d) >= std::min(a, b);
}

}  // namespace

std::optional<Crossing> LinesIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Two equal points define no line.
    if (a == b || c == d) return std::nullopt;
    const float s = Cross(d - c, a - c);
    const float t = Cross(b - a, a - c);
    // For (0,0)-(2,0) and (1,-1)-(1,1), s and t are 2 and q is 4, so both lines cross at 0.5. Zero
    // means parallel.
    if (const float q = Cross(b - a, d - c); q != 0) return Crossing{s / q, t / q};
    if (s == 0 || t == 0) return Crossing{};
    return std::nullopt;
}

std::optional<Vector2> LinesIntersectPoint(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    if (const auto crossing = LinesIntersect(a, b, c, d)) return a + (b - a) * crossing->S;
    return std::nullopt;
}

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const auto crossing = LinesIntersect(a, b, c, d);
    if (!crossing || crossing->S < 0 || crossing->S > 1 || crossing->T < 0 || crossing->T > 1) return false;
    // Two pieces of one line may still lie apart.
    return RangesOverlap(a.x, b.x, c.x, d.x) && RangesOverlap(a.y, b.y, c.y, d.y);
}

float Angle(Vector2 vector) {
    const float length = vector.Length();
    if (length < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where `acos` gives NaN.
    const float degrees = std::acos(std::clamp(vector.x / length, -1.0f, 1.0f)) * 57.29578f;
    // (0,-1) gives 360 - 90 = 270. A tiny angle can round to 360, which `fmod` turns into 0.
    return vector.y < 0 ? std::fmod(360 - degrees, 360.0f) : degrees;
}

}  // namespace QorLib::VectorUtils
