#pragma once

#include "core/geometry.h"

/// Degrees turn clockwise and radians counter-clockwise; both start from the right.
namespace QorLib::MathUtils {

/// Rounds down to that many decimals, in single precision.
float MakePreciseFloat(float number, int decimals = 2);

/// One frame of easing: closes the share `followRate` of the gap, and snaps to the target from within `minDis`.
float SrcFollowTarget(float src, float target, float followRate = 0.5f, float minDis = 1);
Vector2 SrcFollowTarget(Vector2 src, Vector2 target, float followRate = 0.5f, float minDis = 1);
/// Moves by at least 1.
int SrcFollowTarget(int src, int target, float followRate = 0.5f);

float CalcDegree(float radian);
float CalcDegree(Vector2 direction);
float CalcRadian(float degree);
float CalcRadian(Vector2 direction);
Vector2 RadianToDirection(float radian);

/// The vector scaled to `length`; zero stays zero.
Vector2 Normalize(Vector2 vector, float length = 1);

}  // namespace QorLib::MathUtils
