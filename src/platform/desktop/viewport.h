#pragma once

#include <algorithm>
#include <cmath>

#include "platform/draw_list.h"

namespace QorLib {

/// Where the stage lies on a surface: as large as fits, in the middle, on whole pixels.
struct Viewport {
    Vector2Int Corner;  ///< The bottom-left one, from the surface's.
    Vector2Int Size;
    Vector2Int Surface;

    static Viewport Fit(Vector2Int surface) {
        const Vector2 pixels = surface.ToVector2();
        const Vector2 fitted = StageSize * std::min(pixels.x / StageSize.x, pixels.y / StageSize.y);
        const auto whole = [](float length) { return std::max(1, static_cast<int>(std::lround(length))); };
        const Vector2Int size{whole(fitted.x), whole(fitted.y)};
        return {{(surface.x - size.x) / 2, (surface.y - size.y) / 2}, size, surface};
    }

    float PixelsPerPoint() const { return static_cast<float>(Size.y) / StageSize.y; }

    /// `fraction` runs from (0, 0) at the surface's top-left corner to (1, 1) at its bottom-right.
    Vector2 ToStage(Vector2 fraction) const {
        const Vector2 surface = Surface.ToVector2();
        const Vector2 size = Size.ToVector2();
        const Vector2 pixel = Vector2{fraction.x * surface.x, (1 - fraction.y) * surface.y} - Corner.ToVector2();
        return Vector2{pixel.x / size.x * StageSize.x, pixel.y / size.y * StageSize.y} - StageSize / 2;
    }
};

}  // namespace QorLib
