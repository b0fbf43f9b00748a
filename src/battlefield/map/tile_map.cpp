/*
 * Splits one layer of a parsed map, at construction, into nodes and pictures. A cell whose tile
 * kind carries a brick or castle wall property becomes a node and leaves its picture slot null, so
 * it is not drawn twice; other filled cells keep an atlas element. Draw then visits the cells
 * between two opposite corners of the stage and skips the null ones.
 */
#include "battlefield/map/tile_map.h"

#include "battlefield/buildings.h"
#include "battlefield/map/clamped_cell.h"
#include "scene/atlas.h"
#include "scene/stage.h"

namespace Game {
namespace {

constexpr std::pair<TileProperty, BrickKind> Bricks[] = {{TileProperty::RedBrick, RedBrick},
                                                         {TileProperty::SandBrick, SandBrick},
                                                         {TileProperty::RockBrickH, RockBrickH},
                                                         {TileProperty::RockBrickV, RockBrickV}};

/// Null for a plain tile.
Ref<Node> MakeBuilding(const TileKind& kind, Vector2Int tile) {
    // The first match in table order wins, and the property's presence counts, not its value.
    for (const auto& [property, brick] : Bricks) {
        if (kind.Find(property)) return Make<Brick>(brick, tile);
    }
    if (const auto partIndex = kind.Find(TileProperty::CastleWallH)) return Make<CastleWallPart>(tile, *partIndex);
    return nullptr;
}

}  // namespace

TileMap::TileMap(const MapFile& file, MapLayer layer, Node* buildingLayer)
    : _size(file.Size), _tileSize(file.TileSize.ToVector2()), _cells(static_cast<size_t>(_size.x * _size.y)) {
    if (!buildingLayer) buildingLayer = this;
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            const TileKind* kind = file.KindAt(layer, {x, y});
            if (!kind) continue;
            // Background cells stay pictures even where their kind has a brick property.
            if (const auto building = layer == MapLayer::Background ? nullptr : MakeBuilding(*kind, {x, y})) {
                buildingLayer->AddChild(building);
            } else {
                // In a map 20 cells wide, cell (3, 2) lands in slot 43; Draw reads with the same
                // formula.
                _cells[y * _size.x + x] = Stage::Atlases().GetElement(kind->ElementName);
            }
        }
    }
}

void TileMap::Draw(DrawList& list, const Transform& toStage, float alpha) {
    // The map is never turned or mirrored, so two corners of the stage bound the view.
    const Vector2Int first = ClampedCellAt(toStage.Unapply(-StageSize / 2), _tileSize, _size);
    // Both corners are drawn too, and index the cells unchecked, so they must lie on the map.
    const Vector2Int last = ClampedCellAt(toStage.Unapply(StageSize / 2), _tileSize, _size);
    const Color tint = Color{}.Faded(alpha);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Element& element = _cells[y * _size.x + x];
            if (!element) continue;
            const Vector2 corner{static_cast<float>(x) * _tileSize.x, static_cast<float>(y) * _tileSize.y};
            list.Add(element->Source, element->ToQuad(corner, toStage, tint));
        }
    }
}

}  // namespace Game
