/*
 * Turns rows of letters into the text of a tile map and its matching tile set. One table gives
 * each letter its layer, tile and properties; SketchToTmx walks the rows once for each layer, and
 * SketchTileSet lists the same tiles with their properties. Both must use the same table, since
 * the properties are tied to the map by tile id alone.
 */
#include "support/map_sketch.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

namespace Game {
namespace {

struct Legend {
    char Letter;
    std::string_view Layer;
    int TileId;
    std::vector<std::pair<const char*, int>> Properties;
};

constexpr int GroundId = 33;

const std::vector<Legend> Legends = {
    {'#', "bg", 4, {{"walkable", 0}, {"flyable", 0}, {"ironBrick", 1}}},
    {'~', "bg", 19, {{"walkable", 0}}},
    {'1', "bg", 12, {{"terrain", 1}}},
    {'2', "bg", 50, {{"terrain", 2}}},
    {' ', "bg", -1, {}},
    {'b', "obj", 60, {{"redBrick", 1}}},
    {'s', "obj", 61, {{"sandBrick", 1}}},
    {'H', "obj", 62, {{"rockBrickH", 1}}},
    {'V', "obj", 63, {{"rockBrickV", 1}}},
    {'W', "obj", 64, {{"castleWallH", 0}, {"walkable", 0}}},
    {'S', "properties", 70, {{"playerRebornLoc", 1}}},
    {'R', "properties", 71, {{"enemyRebornLoc", 1}}},
    {'m', "properties", 72, {{"enemyMoveLoc", 1}}},
    {'D', "properties", 73, {{"defenseLoc", 1}}},
    {'P', "properties", 74, {{"weaponLoc", 1}}},
    {'g', "properties", 75, {{"garageLoc", 1}}},
};

// A letter puts its tile on its own layer; elsewhere it leaves ground on "bg" and nothing on the
// others. So 'b' gives 33 on "bg", 60 on "obj" and -1 on the rest. A letter that is not in the
// table, such as '.', is plain ground.
int TileIdOf(char letter, std::string_view layer) {
    const auto legend = std::ranges::find(Legends, letter, &Legend::Letter);
    if (legend != Legends.end() && legend->Layer == layer) return legend->TileId;
    return layer == "bg" ? GroundId : -1;
}

}  // namespace

std::string SketchToTmx(const MapSketch& rows) {
    // The width is that of the first row, so there must be at least one row and all should be
    // equally long.
    std::string text =
        fmt::format(R"(<map width="{}" height="{}" tilewidth="80" tileheight="80">)", rows.front().size(), rows.size());
    text += R"(<tileset firstgid="1" source="sketch.json"/>)";
    for (const std::string_view layer : {"bg", "obj", "up", "properties"}) {
        text += fmt::format("<layer name=\"{}\"><data encoding=\"csv\">\n", layer);
        for (const std::string& row : rows) {
            // The tile set starts at number 1, so ids are written one higher and 0 means no tile:
            // a brick of id 60 becomes 61, and a hole's -1 becomes 0.
            for (const char letter : row) text += fmt::format("{},", TileIdOf(letter, layer) + 1);
            text += '\n';
        }
        text += "</data></layer>";
    }
    return text + "</map>";
}

std::string SketchTileSet() {
    std::vector<std::string> tiles;
    for (const Legend& legend : Legends) {
        // Skips the hole, whose id of -1 is not a tile that could be listed.
        if (legend.Properties.empty()) continue;
        std::vector<std::string> properties;
        for (const auto& [name, value] : legend.Properties) {
            properties.push_back(fmt::format(R"({{"name":"{}","value":{}}})", name, value));
        }
        tiles.push_back(fmt::format(R"({{"id":{},"properties":[{}]}})", legend.TileId, fmt::join(properties, ",")));
    }
    return fmt::format(R"({{"image":"cityStreets.svg","tilecount":110,"tiles":[{}]}})", fmt::join(tiles, ","));
}

}  // namespace Game
