/*
 * Turns a TMX map and the JSON tile sets it names into a `MapFile`. `ParseMapFile` reads the map
 * through `ReadFile`; `ParseMap` takes the tile sets first, then the cells of each layer, and
 * describes a tile id when it first turns up. The helpers throw a `Fault` with the bare cause,
 * which `ReadFile` turns into a `ResourceError` with the path. Ids are one lower here than in the
 * files, so that the 0 of an empty cell becomes `EmptyTileID`.
 */
#include "battlefield/map/map_file.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/resource_store.h"

namespace Game {
namespace {

// At most 512 * 512 = 262144 cells, so the product of columns and rows fits an int.
constexpr int MaxTilesASide = 512;
constexpr int MaxTileSide = 1024;
constexpr int MaxInt = std::numeric_limits<int>::max();

/// In the order of `MapLayer`.
constexpr std::array<std::string_view, AllMapLayers.size()> LayerNames{"bg", "obj", "up", "properties"};

/// What is wrong with the file that is being read. `ReadFile` adds the file's name.
struct Fault {
    std::string Cause;
};

struct TileSet {
    std::string AtlasName;
    int FirstId = 0;
    int TileCount = 0;
    /// By the id within the set.
    std::map<int, decltype(TileKind::Properties)> Properties;
};

// The map's call encloses those of its tile sets. A tile set's failure is already a
// `ResourceError` when it reaches the outer call, so it matches neither handler and keeps the tile
// set's path.
template <class Parse>
auto ReadFile(const std::string& path, const MapFileReader& read, Parse parse) {
    try {
        const auto text = read(path);
        if (!text) throw Fault{"the file is missing"};
        return parse(*text);
    } catch (const Fault& fault) {
        throw ResourceError(fmt::format("{}: {}", path, fault.Cause));
    } catch (const nlohmann::json::exception& error) {
        throw ResourceError(fmt::format("{}: bad JSON: {}", path, error.what()));
    }
}

std::string WithoutExtension(std::string_view fileName) { return std::string(fileName.substr(0, fileName.find('.'))); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    // On blank text both searches give `npos`: the clamp then removes everything, and `npos` + 1
    // wraps to 0, which leaves an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

/// Trimmed, and without the empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        // Dropping empty pieces takes care of the comma at the end of a CSV row; "1,,2" gives two
        // pieces, not three.
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

int ParseInt(std::string_view text, std::string_view what, int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error code is not enough, because `from_chars` stops at the first character that does
    // not fit: "12a" would pass as 12. Empty text and overflow do come back as errors.
    if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
        throw Fault{fmt::format("{} is \"{}\", not a number from {} to {}", what, text, least, most)};
    }
    return value;
}

int PositiveAttribute(pugi::xml_node node, const char* name, int most) {
    return ParseInt(Trim(node.attribute(name).value()), name, 1, most);
}

int IntMember(const nlohmann::json& object, const char* key, int least) {
    const nlohmann::json& value = object.at(key);
    // The dumped text goes through the same check, so true, 1.5 and a quoted "1" are all refused.
    // A list or an object is replaced by the name of its type, so the message does not quote it
    // whole.
    return ParseInt(value.is_primitive() ? value.dump() : value.type_name(), key, least, MaxInt);
}

// Decides whether a value is recorded at all. A 0 counts for terrain, walking, flying and
// `CastleWallH`, while the other properties exist only at 1, so their 0 is the same as leaving
// them out.
bool IsInEffect(TileProperty property, int value) {
    switch (property) {
        case TileProperty::Terrain:
        case TileProperty::Walkable:
        case TileProperty::Flyable: return true;
        case TileProperty::CastleWallH: return value >= 0;
        default: return value == 1;
    }
}

// A missing list becomes a null value, which iterates as empty. It is static because a reference
// to it is returned.
const nlohmann::json& ListMember(const nlohmann::json& object, const char* key) {
    static const nlohmann::json none;
    return object.contains(key) ? object[key] : none;
}

TileSet ParseTileSet(const std::string& text, int firstId) {
    const auto json = nlohmann::json::parse(text);
    TileSet set{WithoutExtension(json.at("image").get<std::string>()), firstId, IntMember(json, "tilecount", 1)};
    for (const auto& tile : ListMember(json, "tiles")) {
        const int id = IntMember(tile, "id", 0);
        for (const auto& entry : ListMember(tile, "properties")) {
            const auto name = std::ranges::find(TilePropertyNames, entry.at("name").get<std::string>());
            if (name == TilePropertyNames.end()) continue;
            const auto index = static_cast<size_t>(name - TilePropertyNames.begin());
            // Read only once the name is known, so unknown properties may hold values of any type.
            const int value = IntMember(entry, "value", -MaxInt);
            if (!IsInEffect(static_cast<TileProperty>(index), value)) continue;
            // The test asks whether there was an earlier value, not what it was, so a `Walkable`
            // of 0 given twice is caught as well.
            if (std::exchange(set.Properties[id][index], value)) {
                throw Fault{fmt::format("tile {} has \"{}\" twice", id, *name)};
            }
        }
    }
    return set;
}

std::vector<TileSet> ReadTileSets(pugi::xml_node root, const MapFileReader& read) {
    std::vector<TileSet> sets;
    for (const pugi::xml_node node : root.children("tileset")) {
        const int firstId = PositiveAttribute(node, "firstgid", MaxInt) - 1;
        const std::string source = WithoutExtension(node.attribute("source").value());
        if (source.empty()) throw Fault{"a tile set has no source file"};
        TileSet set = ReadFile("Maps/" + source + ".json", read,
                               [firstId](const std::string& text) { return ParseTileSet(text, firstId); });
        // Of the sets that share an atlas only the first is kept, so `DescribeTile` does not
        // search the others.
        if (std::ranges::count(sets, set.AtlasName, &TileSet::AtlasName) == 0) sets.push_back(std::move(set));
    }
    if (sets.empty()) throw Fault{"there is no tile set"};
    return sets;
}

std::string_view FindLayerText(pugi::xml_node root, std::string_view name) {
    pugi::xml_node data;
    for (const pugi::xml_node layer : root.children("layer")) {
        // A layer without children counts as absent, so it neither clashes with a filled one of
        // the same name nor satisfies the search.
        if (layer.attribute("name").value() != name || !layer.first_child()) continue;
        if (data) throw Fault{fmt::format("there are two layers \"{}\"", name)};
        for (const pugi::xml_node child : layer.children("data")) data = child;
    }
    if (!data) throw Fault{fmt::format("the layer \"{}\" is missing", name)};
    if (const std::string_view encoding = data.attribute("encoding").value(); encoding != "csv") {
        throw Fault{fmt::format("the layer \"{}\" is encoded as \"{}\", not as csv", name, encoding)};
    }
    return data.child_value();
}

/// The text has the top row first. Cells that it does not reach get the first tile.
std::vector<int> ParseCells(std::string_view text, std::string_view layerName, Vector2Int size) {
    auto lines = Split(text, '\n');
    std::erase_if(lines, [](std::string_view line) { return line.find(',') == std::string_view::npos; });
    const auto tooMany = [layerName] { return Fault{fmt::format("the layer \"{}\" has too many cells", layerName)}; };
    if (std::ssize(lines) > size.y) throw tooMany();

    std::vector<int> cells(static_cast<size_t>(size.x * size.y));
    for (size_t row = 0; row < lines.size(); ++row) {
        // Counted from the end, as row 0 is the bottom one. In a map 4 wide with 3 lines of text,
        // the first line becomes row 2, and its second cell lands at 2 * 4 + 1 = 9.
        const auto pieces = Split(lines[lines.size() - 1 - row], ',');
        if (std::ssize(pieces) > size.x) throw tooMany();
        for (size_t column = 0; column < pieces.size(); ++column) {
            cells[row * size.x + column] = ParseInt(pieces[column], "a cell", 0, MaxInt) - 1;
        }
    }
    return cells;
}

TileKind DescribeTile(int tileId, const std::vector<TileSet>& sets) {
    for (const TileSet& set : sets) {
        // Tile 70 in a set that starts at 64 and has 32 tiles is local id 6; tile 96 would be 32
        // and is passed over.
        const int localId = tileId - set.FirstId;
        if (localId < 0 || localId >= set.TileCount) continue;
        TileKind kind{fmt::format("{}-{}", set.AtlasName, localId)};
        if (const auto found = set.Properties.find(localId); found != set.Properties.end()) {
            kind.Properties = found->second;
        }
        return kind;
    }
    throw Fault{fmt::format("can't find tileId: {}", tileId)};
}

MapFile ParseMap(const std::string& text, const MapFileReader& read) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw Fault{fmt::format("bad XML at byte {}: {}", result.offset, result.description())};
    }
    const pugi::xml_node root = document.document_element();

    MapFile map;
    map.Size = {PositiveAttribute(root, "width", MaxTilesASide), PositiveAttribute(root, "height", MaxTilesASide)};
    map.TileSize = {PositiveAttribute(root, "tilewidth", MaxTileSide),
                    PositiveAttribute(root, "tileheight", MaxTileSide)};
    const std::vector<TileSet> sets = ReadTileSets(root, read);
    for (const TileSet& set : sets) map.AtlasNames.push_back(set.AtlasName);

    for (size_t layer = 0; layer < LayerNames.size(); ++layer) {
        map.Cells[layer] = ParseCells(FindLayerText(root, LayerNames[layer]), LayerNames[layer], map.Size);
        for (const int id : map.Cells[layer]) {
            // `KindAt` relies on this: each id in the cells, other than the empty one, has its
            // kind.
            if (id != MapFile::EmptyTileID && !map.Kinds.contains(id)) map.Kinds[id] = DescribeTile(id, sets);
        }
    }
    return map;
}

}  // namespace

const TileKind* MapFile::KindAt(MapLayer layer, Vector2Int tile) const {
    const int id = IdAt(layer, tile);
    return id == EmptyTileID ? nullptr : &Kinds.at(id);
}

MapFile ParseMapFile(const std::string& mapName, const MapFileReader& read) {
    return ReadFile(MapFilePath(mapName), read, [&](const std::string& text) { return ParseMap(text, read); });
}

}  // namespace Game
