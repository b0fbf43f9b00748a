/*
 * Converts between grid directions, angles and pairs of points. Degrees grow clockwise while y
 * grows upwards, so Down is 90 and Up is -90. FromDegree and Degree must agree on this and on the
 * order of All, because turning clockwise goes through both.
 */
#include "framework/eight_way.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/map_data.h"
#include "framework/math_utils.h"

namespace QorLib {

EightWay EightWay::ValueOf(int x, int y) {
    if (const auto way = TryValueOf(x, y)) return *way;
    throw std::invalid_argument(fmt::format("no such 8 way:{}:{}", x, y));
}

std::optional<EightWay> EightWay::TryValueOf(int x, int y) {
    if (x < -1 || x > 1 || y < -1 || y > 1) return std::nullopt;
    return EightWay(x, y);
}

// Adding 360 lifts angles down to -360 into the positive range, and the negated comparison also
// catches NaN. Each sector ends 22.5 degrees past its direction: 100 passes the limits 22.5 and
// 67.5, stops at 112.5 and gives All[3], Down. Above 337.5 the circle closes at Right.
EightWay EightWay::FromDegree(float rotation) {
    const float angle = std::fmod(rotation + 360, 360.0f);
    if (!(angle >= 0)) throw std::invalid_argument(fmt::format("invalid rotation:{}", rotation));
    for (int sector = 0; sector < 8; ++sector) {
        if (angle <= 22.5f + 45 * static_cast<float>(sector)) return All[1 + sector];
    }
    return Right;
}

EightWay EightWay::Round(Vector2 src, Vector2 target) { return FromDegree(MathUtils::CalcDegree(target - src)); }

EightWay EightWay::SrcToTarget(Vector2 src, Vector2 target) {
    return {(src.x < target.x) - (src.x > target.x), (src.y < target.y) - (src.y > target.y)};
}

// A direction along an axis turns 45 degrees on, so Right gives RightDown. Coinciding points give
// RightDown too, since the centre has degree 0.
EightWay EightWay::Quadrant(Vector2 src, Vector2 target) {
    const EightWay way = SrcToTarget(src, target);
    return way._x != 0 && way._y != 0 ? way : way.TurnedClockwise();
}

EightWay EightWay::FourWay(Vector2 src, Vector2 target) {
    const Vector2 offset = target - src;
    if (std::abs(offset.x) >= std::abs(offset.y)) return offset.x < 0 ? Left : Right;
    return offset.y < 0 ? Down : Up;
}

float EightWay::Degree() const {
    // Rows run from y = -1 to 1 and columns from x = -1 to 1; the centre shares 0 with Right.
    constexpr float Degrees[3][3] = {{135, 90, 45}, {180, 0, 0}, {-135, -90, -45}};
    return Degrees[_y + 1][_x + 1];
}

float EightWay::ToRadian() const { return MathUtils::CalcRadian(ToVector2Int().ToVector2()); }

EightWay EightWay::ToFourWay() const {
    if (IsCenter()) return Right;
    return IsHorizontal() || IsVertical() ? *this : TurnedClockwise();
}

std::string EightWay::ToString() const { return fmt::format("{}:{}", _x, _y); }

MapData EightWay::Serialize() const { return MapData().Set("X", _x).Set("Y", _y); }

std::optional<EightWay> EightWay::Deserialize(const MapData& map) {
    const auto* x = map.Find<int32_t>("X");
    const auto* y = map.Find<int32_t>("Y");
    return x && y ? TryValueOf(*x, *y) : std::nullopt;
}

}  // namespace QorLib
