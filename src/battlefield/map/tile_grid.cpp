/*
 * Keeps the map as a grid that tells what lies on a tile and whether one may walk, fly or see
 * across it. `BuildGrid` merges the layers of a map file into tiles, three pass grids and lists of
 * marked places, and must run before the queries. Afterwards buildings, tanks and wall parts mark
 * and unmark tiles; a change of buildings reaches the pass grids through `UpdatePathGrids`. A
 * random search that finds nothing returns `Constants::Vector2IntDummy`.
 */
#include "battlefield/map/tile_grid.h"

#include <algorithm>
#include <utility>

#include "battlefield/map/map_file.h"
#include "data/constants.h"
#include "framework/random_utils.h"

namespace Game {
namespace {

constexpr float NearMapTiles = 16;
constexpr int RandomTries = 30;
constexpr int RandomSearches = 30;

size_t IndexOf(TileProperty property) { return static_cast<size_t>(property); }

void AddOnce(std::vector<std::string>& topicIds, const std::string& topicId) {
    if (std::ranges::find(topicIds, topicId) == topicIds.end()) topicIds.push_back(topicId);
}

// Draws up to 30 tiles and then gives up with the dummy, even if a passable tile exists. With a
// tenth of the grid passable and even draws, that happens in about 4% of calls (0.9 to the power
// of 30).
Vector2Int RandomTile(const PassGrid& grid) {
    for (int i = 0; i < RandomTries; ++i) {
        const Vector2Int tile{RandomUtils::Next(grid.Columns()), RandomUtils::Next(grid.Rows())};
        if (grid.IsPassable(tile)) return tile;
    }
    return Constants::Vector2IntDummy;
}

Vector2Int RandomTileOtherThan(Vector2Int filter, const PassGrid& grid) {
    for (int i = 0; i < RandomSearches; ++i) {
        // The dummy from a failed search also differs from an ordinary filter and is returned at
        // once, so the loop repeats only when the filter itself was drawn.
        if (const Vector2Int tile = RandomTile(grid); tile != filter) return tile;
    }
    return Constants::Vector2IntDummy;
}

}  // namespace

void TileGrid::BuildGrid(const MapFile& file) {
    _size = file.Size;
    _tileSize = file.TileSize.ToVector2();
    _tiles.resize(static_cast<size_t>(_size.x) * _size.y);
    // Sized before the loop, because `IsTileInsideMap` asks `_walkable`; with an empty grid `Find`
    // would return null.
    _walkable = _flyable = _flyablePastBuildings = PassGrid(_size.x, _size.y);
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            *Find({x, y}) = MergeLayers(file, {x, y});
            UpdatePathGrids({x, y});
        }
    }
    CollectLocations(file);
    for (const auto& [id, kind] : file.Kinds) {
        for (size_t i = 0; i < TilePropertyCount; ++i) {
            if (kind.Properties[i]) _valuesByTileId[i][id] = *kind.Properties[i];
        }
    }
}

TileGrid::Tile TileGrid::MergeLayers(const MapFile& file, Vector2Int tile) {
    // Without a background the tile can't be walked on but can still be flown over. The layers can
    // then only take passage away, and the highest terrain wins: 1 in the background and 2 in the
    // objects make 2.
    Tile merged{.IsWalkable = file.KindAt(MapLayer::Background, tile) != nullptr, .IsFlyable = true};
    for (const MapLayer layer : AllMapLayers) {
        merged.Ids.at(static_cast<size_t>(layer)) = file.IdAt(layer, tile);
        const TileKind* kind = file.KindAt(layer, tile);
        if (!kind) continue;
        merged.Terrain = std::max(merged.Terrain, kind->Find(TileProperty::Terrain).value_or(0));
        merged.IsWalkable &= kind->Find(TileProperty::Walkable).value_or(1) == 1;
        merged.IsFlyable &= kind->Find(TileProperty::Flyable).value_or(1) == 1;
        for (size_t i = 0; i < TilePropertyCount; ++i) {
            // Records that the property is present, not its value, so a tile with a `Walkable` of
            // 0 still contains `Walkable`.
            if (kind->Properties[i]) merged.Properties.set(i);
        }
    }
    return merged;
}

void TileGrid::CollectLocations(const MapFile& file) {
    for (int x = 0; x < _size.x; ++x) {
        for (int y = 0; y < _size.y; ++y) {
            const TileKind* kind = file.KindAt(MapLayer::Properties, {x, y});
            for (size_t i = 0; kind && i < TilePropertyCount; ++i) {
                if (kind->Properties[i]) _locations[i].push_back({x, y});
            }
        }
    }
    for (const TileProperty slots : {TileProperty::DefenseLoc, TileProperty::WeaponLoc, TileProperty::GarageLoc}) {
        // The places were gathered column by column. Now they run from the top row down, and the
        // stable sort keeps them from left to right within a row: (1,0), (1,4), (3,4) becomes
        // (1,4), (3,4), (1,0).
        std::ranges::stable_sort(_locations[IndexOf(slots)], std::greater{}, &Vector2Int::y);
    }
}

const TileGrid::Tile& TileGrid::At(Vector2Int tile) const {
    static const Tile outside;
    return IsTileInsideMap(tile) ? _tiles[tile.y * _size.x + tile.x] : outside;
}

TileGrid::Tile* TileGrid::Find(Vector2Int tile) {
    return IsTileInsideMap(tile) ? &_tiles[tile.y * _size.x + tile.x] : nullptr;
}

// Must follow each change to a tile's buildings, as the pass grids hold results of their own. A
// building closes the first two grids, while the third ignores it.
void TileGrid::UpdatePathGrids(Vector2Int tile) {
    _walkable.SetPassable(tile, At(tile).IsWalkable && !HasBuilding(tile));
    _flyable.SetPassable(tile, At(tile).IsFlyable && !HasBuilding(tile));
    _flyablePastBuildings.SetPassable(tile, At(tile).IsFlyable);
}

Vector2Int TileGrid::CalcTileLocOfPos(Vector2 position) const {
    if (!IsPositionInsideMap(position)) return Constants::Vector2IntDummy;
    // The division can round up to the far edge.
    return {std::min(static_cast<int>(position.x / _tileSize.x), _size.x - 1),
            std::min(static_cast<int>(position.y / _tileSize.y), _size.y - 1)};
}

// Checks no bounds, so a tile off the map gets a centre too. With tiles 32 wide, column 2 has its
// centre at 2 * 32 + 16 = 80.
Vector2 TileGrid::CalcCenterPosOfTileLoc(Vector2Int tile) const {
    const Vector2 index = tile.ToVector2();
    return {index.x * _tileSize.x + HalfTileWidth(), index.y * _tileSize.y + HalfTileHeight()};
}

bool TileGrid::IsPositionInsideMap(Vector2 position) const {
    return position.x >= 0 && position.x < Width() && position.y >= 0 && position.y < Height();
}

bool TileGrid::IsTileInsideMap(Vector2Int tile) const { return _walkable.Contains(tile); }

bool TileGrid::IsPositionNearMap(Vector2 position) const {
    return Rect{0, 0, Width(), Height()}.Grown(NearMapTiles * std::max(_tileSize.x, _tileSize.y)).Contains(position);
}

const std::map<int, int>& TileGrid::GetTileIdValuePairOfProperty(TileProperty property) const {
    return _valuesByTileId[IndexOf(property)];
}

bool TileGrid::IsTileLocContainsProperty(Vector2Int tile, TileProperty property) const {
    return At(tile).Properties[IndexOf(property)];
}

bool TileGrid::IsTileLocWalkable(Vector2Int tile) const { return _walkable.IsPassable(tile); }

bool TileGrid::IsTileLocFlyable(Vector2Int tile, bool checkWithBuilding) const {
    return GetFlyableGrid(checkWithBuilding).IsPassable(tile);
}

bool TileGrid::IsPositionFlyable(Vector2 position, bool checkWithBuilding) const {
    return IsTileLocFlyable(CalcTileLocOfPos(position), checkWithBuilding);
}

const PassGrid& TileGrid::GetFlyableGrid(bool checkWithBuilding) const {
    return checkWithBuilding ? _flyable : _flyablePastBuildings;
}

bool TileGrid::CompareTerrain(Vector2Int source, Vector2Int target) const {
    // Only the climb is limited: 1 to 2 passes, 1 to 3 does not, and a drop of whatever depth
    // does.
    return At(target).Terrain - At(source).Terrain <= 1;
}

bool TileGrid::CanASeeB(Vector2 a, Vector2 b, int visibleDistance, bool checkWithTerrain) const {
    const float distance = Distance(a, b);
    if (distance > static_cast<float>(visibleDistance) || !IsPositionInsideMap(a) || !IsPositionInsideMap(b)) {
        return false;
    }
    const Vector2Int source = CalcTileLocOfPos(a);
    const Vector2Int target = CalcTileLocOfPos(b);
    const auto isClear = [&](Vector2Int tile) {
        return IsTileLocFlyable(tile, true) && (!checkWithTerrain || CompareTerrain(source, tile));
    };
    // So close that there is no direction to walk in.
    if (distance <= 0.00001f) return source == target || isClear(target);

    // A walk that misses a corner of the target's tile ends at the map's edge.
    const Vector2 step = (b - a) / distance;
    Vector2 point = a;
    // Walks one unit at a time and tests a tile when it is entered, the target's included but not
    // the source's. Terrain is compared with the source, not with the tile before, so heights of
    // 0, 1, 2 block the view although each step is only 1.
    for (Vector2Int current = source; current != target;) {
        point += step;
        const Vector2Int tile = CalcTileLocOfPos(point);
        if (std::exchange(current, tile) != tile && !isClear(tile)) return false;
    }
    return true;
}

Vector2Int TileGrid::GetRandomWalkable() const { return RandomTile(_walkable); }

Vector2Int TileGrid::GetRandomWalkable(Vector2Int filter) const { return RandomTileOtherThan(filter, _walkable); }

Vector2Int TileGrid::GetRandomFlyable(bool checkWithBuilding) const {
    return RandomTile(GetFlyableGrid(checkWithBuilding));
}

Vector2Int TileGrid::GetRandomFlyable(Vector2Int filter, bool checkWithBuilding) const {
    return RandomTileOtherThan(filter, GetFlyableGrid(checkWithBuilding));
}

const TileGrid::Tiles& TileGrid::LocationsOf(TileProperty marker) const { return _locations[IndexOf(marker)]; }

std::vector<Vector2> TileGrid::PositionsOf(TileProperty marker) const {
    std::vector<Vector2> centers;
    for (const Vector2Int tile : _locations[IndexOf(marker)]) centers.push_back(CalcCenterPosOfTileLoc(tile));
    return centers;
}

void TileGrid::MarkTileBuilding(Vector2Int tile, const std::string& topicId) {
    if (!IsTileInsideMap(tile)) return;
    // An id is listed once, so marking twice still needs only a single unmark.
    AddOnce(Find(tile)->Buildings, topicId);
    UpdatePathGrids(tile);
}

void TileGrid::UnmarkTileBuilding(Vector2Int tile, const std::string& topicId) {
    if (!IsTileInsideMap(tile)) return;
    // The tile stays closed while the id of another building remains.
    std::erase(Find(tile)->Buildings, topicId);
    UpdatePathGrids(tile);
}

void TileGrid::MarkTileTank(Vector2Int tile, const std::string& topicId) {
    // Tanks do not close a tile to paths, so the pass grids are left as they are.
    if (Tile* found = Find(tile)) AddOnce(found->Tanks, topicId);
}

void TileGrid::UnmarkTileTank(Vector2Int tile, const std::string& topicId) {
    if (Tile* found = Find(tile)) std::erase(found->Tanks, topicId);
}

void TileGrid::MarkTileCastleWallPart(Vector2Int tile) {
    if (Tile* found = Find(tile)) found->HasCastleWallPart = true;
}

void TileGrid::UnmarkTileCastleWallPart(Vector2Int tile) {
    // A flag and not a count: one unmark undoes however many marks came before.
    if (Tile* found = Find(tile)) found->HasCastleWallPart = false;
}

}  // namespace Game
