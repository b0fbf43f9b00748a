#pragma once

#include <cmath>

namespace QorLib {

/// A point or an offset in points: x to the right, y up.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }

    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vector2 operator/(Vector2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
};

/// A tile (column, row) with row 0 at the bottom, or a size in pixels.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
};

inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }

/// Measured in floats, so the no-tile marker is merely far away.
inline float TileDistance(Vector2Int a, Vector2Int b) { return Distance(a.ToVector2(), b.ToVector2()); }

/// A rectangle from its bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Centered(float width, float height) { return {-width / 2, -height / 2, width, height}; }

    constexpr float Right() const { return x + width; }
    constexpr float Top() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect Grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    /// The edges count as inside.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// Maps a node's own coordinates to those of an ancestor.
struct Transform {
    Vector2 XAxis{1, 0};
    Vector2 YAxis{0, 1};
    Vector2 Origin;

    constexpr Vector2 Apply(Vector2 point) const { return ApplyToOffset(point) + Origin; }
    constexpr Vector2 ApplyToOffset(Vector2 offset) const { return XAxis * offset.x + YAxis * offset.y; }

    /// The point that `Apply` takes to `point`; not finite where the scale is zero.
    constexpr Vector2 Unapply(Vector2 point) const {
        const Vector2 p = point - Origin;
        const float determinant = XAxis.x * YAxis.y - XAxis.y * YAxis.x;
        return Vector2{p.x * YAxis.y - p.y * YAxis.x, p.y * XAxis.x - p.x * XAxis.y} / determinant;
    }

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.ApplyToOffset(inner.XAxis), outer.ApplyToOffset(inner.YAxis), outer.Apply(inner.Origin)};
    }
};

}  // namespace QorLib
