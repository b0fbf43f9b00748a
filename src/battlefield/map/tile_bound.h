#pragma once

#include "battlefield/map/tile_grid.h"
#include "framework/eight_way.h"

namespace Game {

/// The box of one tile, on the map or off it.
class TileBound {
public:
    TileBound(const TileGrid& map, Vector2Int tile)
        : _center(map.CalcCenterPosOfTileLoc(tile)), _size(map.TileSize()) {}

    Vector2 Center() const { return _center; }
    float Left() const { return _center.x - _size.x / 2; }
    float Right() const { return _center.x + _size.x / 2; }
    float Bottom() const { return _center.y - _size.y / 2; }
    float Top() const { return _center.y + _size.y / 2; }

    /// The diagonal toward the corner that a position leans to.
    EightWay CalcQuadrant(Vector2 position) const { return EightWay::Quadrant(_center, position); }
    /// Whether a position is as good as on the centre.
    bool IsInTolerance(Vector2 position) const { return Distance(position, _center) <= _size.x / 10; }

private:
    Vector2 _center;
    Vector2 _size;
};

}  // namespace Game
