#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/geometry.h"

namespace QorLib {

class MapData;

/// One of the eight directions on the tile grid, or the centre (the default).
class EightWay {
public:
    static const EightWay Center, Right, RightDown, Down, LeftDown, Left, LeftUp, Up, RightUp;
    /// The centre, then clockwise from the right.
    static const std::array<EightWay, 9> All;

    constexpr EightWay() = default;

    /// Raises an error for a component outside -1 to 1, where `TryValueOf` answers nothing.
    static EightWay ValueOf(int x, int y);
    static std::optional<EightWay> TryValueOf(int x, int y);
    /// The nearest direction. Raises an error below -360 degrees.
    static EightWay FromDegree(float rotation);
    static EightWay Round(Vector2 src, Vector2 target);
    /// By the signs of the differences alone.
    static EightWay SrcToTarget(Vector2 src, Vector2 target);
    /// Always a diagonal.
    static EightWay Quadrant(Vector2 src, Vector2 target);
    /// Along the longer axis; a tie goes sideways.
    static EightWay FourWay(Vector2 src, Vector2 target);

    constexpr int X() const { return _x; }
    constexpr int Y() const { return _y; }
    constexpr Vector2Int ToVector2Int() const { return {_x, _y}; }
    /// Clockwise from the right, from -135 to 180.
    float Degree() const;
    float ToRadian() const;

    constexpr bool IsCenter() const { return _x == 0 && _y == 0; }
    constexpr bool IsHorizontal() const { return _x != 0 && _y == 0; }
    constexpr bool IsVertical() const { return _x == 0 && _y != 0; }

    /// A diagonal turns clockwise onto the next axis.
    EightWay ToFourWay() const;
    EightWay ToHorizontal() const { return _x < 0 ? Left : Right; }
    constexpr EightWay Reverse() const { return {-_x, -_y}; }
    EightWay AddX(int x) const { return AddXY(x, 0); }
    EightWay AddY(int y) const { return AddXY(0, y); }
    EightWay AddXY(int x, int y) const { return ValueOf(_x + x, _y + y); }

    std::string ToString() const;
    MapData Serialize() const;
    /// Nothing unless the map holds one of the nine.
    static std::optional<EightWay> Deserialize(const MapData& map);

    friend constexpr bool operator==(EightWay, EightWay) = default;

private:
    constexpr EightWay(int x, int y) : _x(x), _y(y) {}

    EightWay TurnedClockwise() const { return FromDegree(Degree() + 45); }

    int _x = 0;
    int _y = 0;
};

inline constexpr EightWay EightWay::Center{0, 0};
inline constexpr EightWay EightWay::Right{1, 0};
inline constexpr EightWay EightWay::RightDown{1, -1};
inline constexpr EightWay EightWay::Down{0, -1};
inline constexpr EightWay EightWay::LeftDown{-1, -1};
inline constexpr EightWay EightWay::Left{-1, 0};
inline constexpr EightWay EightWay::LeftUp{-1, 1};
inline constexpr EightWay EightWay::Up{0, 1};
inline constexpr EightWay EightWay::RightUp{1, 1};
inline constexpr std::array<EightWay, 9> EightWay::All{Center, Right,  RightDown, Down,   LeftDown,
                                                       Left,   LeftUp, Up,        RightUp};

}  // namespace QorLib
