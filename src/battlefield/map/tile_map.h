#pragma once

#include <vector>

#include "battlefield/map/map_file.h"
#include "framework/qor_nodes.h"

namespace Game {

/// One layer of a map. It has no sprites: it draws the cells that are in view.
class TileMap final : public QorContainer {
public:
    /// Cells that stand for buildings become nodes: children of `buildingLayer`, or without one of the layer itself.
    /// The map's atlases must be loaded.
    TileMap(const MapFile& file, MapLayer layer, Node* buildingLayer = nullptr);

private:
    void Draw(DrawList& list, const Transform& toStage, float alpha) override;

    const Vector2Int _size;
    const Vector2 _tileSize;
    /// Row by row from the bottom; null where there is nothing to draw.
    std::vector<Element> _cells;
};

}  // namespace Game
