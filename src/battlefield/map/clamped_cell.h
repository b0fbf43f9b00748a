#pragma once

#include "core/geometry.h"
#include "data/game_namespace.h"

namespace Game {

/// The cell of a grid that holds a point, or else the nearest one. Safe for any point, even one that is not a number.
inline Vector2Int ClampedCellAt(Vector2 point, Vector2 cellSize, Vector2Int cellCount) {
    const auto along = [](float cell, int count) {
        if (cell >= static_cast<float>(count)) return count - 1;
        return cell > 0 ? static_cast<int>(cell) : 0;
    };
    return {along(point.x / cellSize.x, cellCount.x), along(point.y / cellSize.y, cellCount.y)};
}

}  // namespace Game
