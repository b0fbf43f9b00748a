#pragma once

#include <optional>

#include "core/geometry.h"

namespace QorLib::VectorUtils {

/// How far along each of two lines they cross: 0 at its first point, 1 at its second.
struct Crossing {
    float S = 0;
    float T = 0;
};

/// Of the line through `a` and `b` and the line through `c` and `d`. Lines that coincide cross at 0 and 0.
std::optional<Crossing> LinesIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
std::optional<Vector2> LinesIntersectPoint(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d);

/// Degrees counter-clockwise from the right, from 0 to below 360.
float Angle(Vector2 vector);

}  // namespace QorLib::VectorUtils
