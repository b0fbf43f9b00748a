#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battlefield/map/tile_property.h"
#include "core/geometry.h"
#include "data/game_namespace.h"

namespace Game {

/// A tile of a tile set.
struct TileKind {
    std::string ElementName;
    std::array<std::optional<int>, TilePropertyCount> Properties;

    std::optional<int> Find(TileProperty property) const { return Properties[static_cast<size_t>(property)]; }
};

/// `Properties` carries the marked places and is never drawn.
enum class MapLayer { Background, Objects, Up, Properties };

inline constexpr std::array AllMapLayers{MapLayer::Background, MapLayer::Objects, MapLayer::Up, MapLayer::Properties};

/// A map as its files describe it.
struct MapFile {
    static constexpr int EmptyTileID = -1;

    /// Columns and rows.
    Vector2Int Size;
    /// In points.
    Vector2Int TileSize{1, 1};
    std::vector<std::string> AtlasNames;
    /// By tile id: every tile that a cell uses, and no other.
    std::map<int, TileKind> Kinds;
    /// The tile ids of each layer, row by row from the bottom.
    std::array<std::vector<int>, AllMapLayers.size()> Cells;

    // The tile must be on the map.
    int IdAt(MapLayer layer, Vector2Int tile) const {
        return Cells[static_cast<size_t>(layer)][tile.y * Size.x + tile.x];
    }
    /// Null for an empty cell.
    const TileKind* KindAt(MapLayer layer, Vector2Int tile) const;
};

/// Gives the text of a file, or nothing when there is no such file.
using MapFileReader = std::function<std::optional<std::string>(const std::string& path)>;

inline std::string MapFilePath(const std::string& mapName) { return "Maps/" + mapName + ".tmx"; }

/// Reads a map and the tile sets that it names, and touches nothing else.
/// Whatever is wrong with them raises a `ResourceError` that names the file and the cause.
MapFile ParseMapFile(const std::string& mapName, const MapFileReader& read);

}  // namespace Game
