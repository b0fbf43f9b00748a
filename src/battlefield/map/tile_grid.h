#pragma once

#include <bitset>
#include <map>
#include <string>
#include <vector>

#include "battlefield/map/tile_property.h"
#include "data/placement_tiles.h"
#include "display/tile_space.h"
#include "framework/a_star.h"

namespace Game {

struct MapFile;

/// The rules of the ground: where tiles are, what may pass over them, and what stands on them.
/// The map's bottom-left corner is (0, 0). Any tile or position may be asked about, however far outside.
class TileGrid : public TileSpace, public PlacementTiles {
public:
    using Tiles = std::vector<Vector2Int>;
    /// One for each layer, from the background up; -1 for an empty cell and outside the map.
    using TileIds = std::array<int, 4>;
    using TileSpace::Exists;

    int Columns() const { return _size.x; }
    int Rows() const { return _size.y; }
    Vector2 TileSize() const final { return _tileSize; }
    float TileWidth() const { return _tileSize.x; }
    float TileHeight() const { return _tileSize.y; }
    float HalfTileWidth() const { return _tileSize.x / 2; }
    float HalfTileHeight() const { return _tileSize.y / 2; }
    float Width() const { return static_cast<float>(_size.x) * _tileSize.x; }
    float Height() const { return static_cast<float>(_size.y) * _tileSize.y; }

    Vector2Int CalcTileLocOfPos(Vector2 position) const final;
    Vector2 CalcCenterPosOfTileLoc(Vector2Int tile) const;
    bool IsPositionInsideMap(Vector2 position) const;
    bool IsTileInsideMap(Vector2Int tile) const;

    /// The test for what another player sends: finite, and no further from the map than a stray shot gets.
    bool IsPositionNearMap(Vector2 position) const;
    bool IsTileNearMap(Vector2Int tile) const { return IsPositionNearMap(CalcCenterPosOfTileLoc(tile)); }

    const TileIds& GetAllTileIdsAtTileLoc(Vector2Int tile) const { return At(tile).Ids; }
    /// The property's value by tile id, for the tiles that this map uses.
    const std::map<int, int>& GetTileIdValuePairOfProperty(TileProperty property) const;
    /// In any layer, and whatever its value.
    bool IsTileLocContainsProperty(Vector2Int tile, TileProperty property) const;
    bool IsTileLocWalkable(Vector2Int tile) const;
    bool IsPositionWalkable(Vector2 position) const { return IsTileLocWalkable(CalcTileLocOfPos(position)); }
    bool IsTileLocFlyable(Vector2Int tile, bool checkWithBuilding) const;
    bool IsPositionFlyable(Vector2 position, bool checkWithBuilding) const;
    /// A climb of two levels or more is too steep.
    bool CompareTerrain(Vector2Int source, Vector2Int target) const;
    /// True when B is in range and a shot from A would pass every tile up to and including B's.
    bool CanASeeB(Vector2 a, Vector2 b, int visibleDistance, bool checkWithTerrain) const;

    /// For the path finder. They follow the buildings as those fall.
    const PassGrid& GetWalkableGrid() const { return _walkable; }
    const PassGrid& GetFlyableGrid(bool checkWithBuilding) const;

    /// The no-tile marker when luck runs out. The result is never `filter`.
    Vector2Int GetRandomWalkable() const;
    Vector2Int GetRandomWalkable(Vector2Int filter) const;
    Vector2Int GetRandomFlyable(bool checkWithBuilding) const;
    Vector2Int GetRandomFlyable(Vector2Int filter, bool checkWithBuilding) const;

    /// The tiles that carry a marker. Defence, weapon and garage tiles come in reading order, the others column by
    /// column from the bottom left.
    const Tiles& LocationsOf(TileProperty marker) const;
    /// Their centres.
    std::vector<Vector2> PositionsOf(TileProperty marker) const;

    const Tiles& PlayerRebornLocations() const { return LocationsOf(TileProperty::PlayerRebornLoc); }
    const Tiles& EnemyRebornLocations() const { return LocationsOf(TileProperty::EnemyRebornLoc); }
    const Tiles& EnemyMoveLocations() const { return LocationsOf(TileProperty::EnemyMoveLoc); }
    const Tiles& DefenseLocations() const final { return LocationsOf(TileProperty::DefenseLoc); }
    const Tiles& WeaponLocations() const final { return LocationsOf(TileProperty::WeaponLoc); }
    const Tiles& GarageLocations() const final { return LocationsOf(TileProperty::GarageLoc); }
    std::vector<Vector2> PlayerRebornPositions() const { return PositionsOf(TileProperty::PlayerRebornLoc); }
    std::vector<Vector2> EnemyRebornPositions() const { return PositionsOf(TileProperty::EnemyRebornLoc); }
    std::vector<Vector2> EnemyMovePositions() const { return PositionsOf(TileProperty::EnemyMoveLoc); }
    std::vector<Vector2> DefensePositions() const { return PositionsOf(TileProperty::DefenseLoc); }
    std::vector<Vector2> WeaponPositions() const { return PositionsOf(TileProperty::WeaponLoc); }
    std::vector<Vector2> GaragePositions() const { return PositionsOf(TileProperty::GarageLoc); }

    // Who stands where. A second mark by the same topic, and a mark outside the map, change nothing.
    void MarkTileBuilding(Vector2Int tile, const std::string& topicId);
    void UnmarkTileBuilding(Vector2Int tile, const std::string& topicId);
    bool HasBuilding(Vector2Int tile) const { return !At(tile).Buildings.empty(); }
    void MarkTileTank(Vector2Int tile, const std::string& topicId);
    void UnmarkTileTank(Vector2Int tile, const std::string& topicId);
    bool HasTank(Vector2Int tile) const { return !At(tile).Tanks.empty(); }
    void MarkTileCastleWallPart(Vector2Int tile);
    void UnmarkTileCastleWallPart(Vector2Int tile);
    bool HasCastleWallPart(Vector2Int tile) const { return At(tile).HasCastleWallPart; }

protected:
    ~TileGrid() = default;

    void BuildGrid(const MapFile& file);

private:
    /// All the layers of one tile taken together.
    struct Tile {
        TileIds Ids{-1, -1, -1, -1};
        std::bitset<TilePropertyCount> Properties;
        int Terrain = 0;
        bool IsWalkable = false;
        bool IsFlyable = false;
        bool HasCastleWallPart = false;
        std::vector<std::string> Buildings;
        std::vector<std::string> Tanks;
    };

    static Tile MergeLayers(const MapFile& file, Vector2Int tile);

    /// Outside the map, a tile that nothing passes.
    const Tile& At(Vector2Int tile) const;
    Tile* Find(Vector2Int tile);
    void UpdatePathGrids(Vector2Int tile);
    void CollectLocations(const MapFile& file);

    Vector2Int _size;
    Vector2 _tileSize{1, 1};
    std::vector<Tile> _tiles;
    PassGrid _walkable;
    PassGrid _flyable;
    PassGrid _flyablePastBuildings;
    std::array<Tiles, TilePropertyCount> _locations;
    std::array<std::map<int, int>, TilePropertyCount> _valuesByTileId;
};

}  // namespace Game
