#pragma once

#include "core/geometry.h"
#include "core/singleton.h"
#include "data/game_namespace.h"

namespace Game {

/// The little that the toolkit needs to know of the tile map. The loaded map implements it.
class TileSpace : public Singleton<TileSpace> {
public:
    /// The no-tile marker outside the map.
    virtual Vector2Int CalcTileLocOfPos(Vector2 position) const = 0;
    virtual Vector2 TileSize() const = 0;
    /// From stage points, such as a touch's, to map coordinates.
    virtual Vector2 ScreenToMap(Vector2 stagePosition) const = 0;

    /// The longest step that cannot jump over a corner of a tile.
    float MaxCheckDistance() const { return 0.4f * std::fmin(TileSize().x, TileSize().y); }

protected:
    ~TileSpace() = default;
};

}  // namespace Game
