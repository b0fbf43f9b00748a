/*
 * Checks how a map and its tile set are read from text into a MapFile. Everything runs in memory:
 * a test changes a few characters of a sound sketch, parses it and looks at the cells and tile
 * kinds or at the error text. Damaged input must end in a std::runtime_error that starts with the
 * path of the file, or in a map that is complete.
 */
#include "battlefield/map/map_file.h"

#include <random>

#include <gtest/gtest.h>

#include "support/map_sketch.h"

namespace Game {
namespace {

// A sound pair of files to be spoiled by a test. Any path but these two gives nullopt, which the
// parser has to report as a missing file.
struct Files {
    std::string Map = SketchToTmx({"#b.", "..S"});
    std::string TileSet = SketchTileSet();

    MapFile Parse() const {
        return ParseMapFile("town", [this](const std::string& path) -> std::optional<std::string> {
            if (path == "Maps/town.tmx") return Map;
            if (path == "Maps/sketch.json") return TileSet;
            return std::nullopt;
        });
    }
};

// Changes the first occurrence only. A pattern that is not there makes std::string::replace throw
// std::out_of_range, so a case that no longer fits the sketch fails instead of passing untouched.
void Replace(std::string& text, std::string_view from, std::string_view to) {
    text.replace(text.find(from), from.size(), to);
}

TEST(MapFile, RowsCountFromTheBottomAndShortRowsAreFilledWithTheFirstTile) {
    Files files;
    // Replaces the first line of background cells with a shorter one that has blanks and a
    // carriage return. That line is row y = 0, although a sketch lists its top row first.
    Replace(files.Map, "34,34,34,\n", " 0 , 20\r\n");
    const MapFile map = files.Parse();

    // Numbers in the text are one higher than tile ids: 0 becomes -1, no tile, and 20 becomes 19.
    // The cell that is missing from the line becomes 0.
    EXPECT_EQ(map.Cells[0], (std::vector{-1, 19, 0, 4, 33, 33}));
    EXPECT_EQ(map.KindAt(MapLayer::Background, {0, 0}), nullptr);
    EXPECT_EQ(map.KindAt(MapLayer::Background, {0, 1})->ElementName, "cityStreets-4");
    EXPECT_EQ(map.KindAt(MapLayer::Objects, {1, 1})->Find(TileProperty::RedBrick), 1);
}

TEST(MapFile, SwitchedOffMarkersAndForeignPropertiesAreIgnored) {
    Files files;
    // A marker with the value 2 instead of 1 is off, and a property with a text value is skipped
    // rather than refused.
    Replace(files.TileSet, R"("redBrick","value":1)", R"("redBrick","value":2},{"name":"note","value":"hi")");
    EXPECT_EQ(files.Parse().KindAt(MapLayer::Objects, {1, 1})->Properties, TileKind{}.Properties);
}

TEST(MapFile, AFaultNamesItsFileAndItsCause) {
    // Each case picks one of the two texts by a member pointer, makes one replacement and names
    // the start of the expected message. Some sit right at a limit: 111 stands for tile 110, one
    // past the last of 110 tiles, and 2147483653 does not fit into an int and must not wrap round.
    const struct {
        std::string Files::*File;
        std::string_view From, To, Error;
    } cases[] = {
        {&Files::Map, "</map>", "", "Maps/town.tmx: bad XML"},
        {&Files::Map, R"(width="3")", R"(width="0")", "Maps/town.tmx: width is \"0\""},
        {&Files::Map, R"(height="2")", R"(height="2000000000")", "Maps/town.tmx: height is"},
        {&Files::Map, R"(tilewidth="80")", "", "Maps/town.tmx: tilewidth is"},
        {&Files::Map, R"("up")", R"("sky")", "Maps/town.tmx: the layer \"up\" is missing"},
        {&Files::Map, "csv", "base64", "Maps/town.tmx: the layer \"bg\" is encoded as \"base64\""},
        {&Files::Map, "5,34,34,", "5,34,34,34,", "Maps/town.tmx: the layer \"bg\" has too many cells"},
        {&Files::Map, "5,34,34,", "5,\n34,\n34,", "Maps/town.tmx: the layer \"bg\" has too many cells"},
        {&Files::Map, "5,34,", "111,34,", "Maps/town.tmx: can't find tileId: 110"},
        {&Files::Map, "5,34,", "2147483653,34,", "Maps/town.tmx: a cell is \"2147483653\""},
        {&Files::Map, R"(source="sketch.json")", "", "Maps/town.tmx: a tile set has no source"},
        {&Files::Map, "<tileset", "<other", "Maps/town.tmx: there is no tile set"},
        {&Files::Map, "sketch.json", "lost.json", "Maps/lost.json: the file is missing"},
        {&Files::TileSet, "]}", "", "Maps/sketch.json: bad JSON"},
        {&Files::TileSet, "110", "1e99", "Maps/sketch.json: tilecount is"},
        {&Files::TileSet, R"("id":19)", R"("id":4)", "Maps/sketch.json: tile 4 has \"walkable\" twice"},
    };
    for (const auto& [file, from, to, expected] : cases) {
        Files files;
        Replace(files.*file, from, to);
        try {
            files.Parse();
            ADD_FAILURE() << "accepted, where it should say " << expected;
        } catch (const std::runtime_error& error) {
            // Only the beginning is compared, so a case may leave out the details that follow the
            // cause.
            EXPECT_EQ(std::string_view(error.what()).substr(0, expected.size()), expected);
        }
    }
}

TEST(MapFile, AGarbledFileIsRefusedOrComesOutWhole) {
    constexpr std::string_view Noise = "0123456789-,\n\"<>{}[]";
    const Files intact;
    std::mt19937 dice;
    for (int round = 0; round < 500; ++round) {
        Files files = intact;
        std::string& text = round % 2 ? files.Map : files.TileSet;
        // One character changes per round, in the tile set on even rounds and in the map on odd
        // ones. The default seed makes a failure repeatable.
        text[dice() % text.size()] = Noise[dice() % Noise.size()];
        try {
            const MapFile map = files.Parse();
            for (const auto& cells : map.Cells) {
                // An accepted map must have a cell for each tile of its size in each layer, and
                // each id must be empty or known, since code that looks up kinds relies on both.
                ASSERT_EQ(std::ssize(cells), map.Size.x * map.Size.y);
                for (const int id : cells) ASSERT_TRUE(id == MapFile::EmptyTileID || map.Kinds.contains(id));
            }
        } catch (const std::runtime_error& error) {
            ASSERT_TRUE(std::string_view(error.what()).starts_with("Maps/")) << error.what();
        }
    }
}

}  // namespace
}  // namespace Game
