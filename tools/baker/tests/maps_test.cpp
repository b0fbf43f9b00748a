/*
 * Checks the game's maps against the places and routes that its code counts on. Layout loads a map
 * with its tile sets and atlases, sorts the filled cells by property, and answers which tiles are
 * open or can be reached. The tests compare those answers with blocks of expected tiles. Rows
 * count from the bottom here, although the map data starts at the top.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace {

const std::filesystem::path Resources = RAMVEL_RESOURCES;

using Tile = std::pair<int, int>;  // column, row from the bottom
using Tiles = std::set<Tile>;

/// What a level designer has put where. Reading it also checks that every cell has a baked picture.
class Layout {
public:
    explicit Layout(const std::string& name) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_file((Resources / "Maps" / (name + ".tmx")).c_str()));
        const auto map = document.child("map");
        const int columns = map.attribute("width").as_int(), rows = map.attribute("height").as_int();
        // Tile sets come before layers, because the loop over the cells looks up the pictures and
        // properties that they record.
        for (auto set : map.children("tileset"))
            ReadTileSet(set.attribute("source").value(), set.attribute("firstgid").as_int());

        for (auto layer : map.children("layer")) {
            std::istringstream cells(layer.child_value("data"));
            int index = 0;
            // Reading a number skips line breaks, and ignore() skips the comma after it. It also
            // runs for empty cells, which continue would otherwise leave stuck on their comma.
            for (int id; cells >> id; cells.ignore(), ++index) {
                if (id == 0) continue;
                // In a map of 10 by 10, index 23 is column 3 of the third line from the top, which
                // is row 10 - 1 - 2 = 7.
                const Tile tile{index % columns, rows - 1 - index / columns};
                _all.insert(tile);
                EXPECT_TRUE(_drawn.contains(id)) << name << " has no picture for tile " << id;
                // Layers add up: a tile has a property if the cell of at least one layer has it.
                for (const auto& property : _properties[id]) _tilesWith[property].insert(tile);
            }
            // Empty cells count too, so data that is cut short or cannot be read as numbers shows
            // here.
            EXPECT_EQ(index, columns * rows);
        }
    }

    // An unknown name or value gives an empty set, not an error, so a test that expects tiles must
    // check that there are some.
    Tiles With(const std::string& property, int value = 1) { return _tilesWith[{property, value}]; }

    /// The tiles that a tank can drive on while all bricks stand.
    Tiles Open() {
        Tiles open = _all;
        for (const auto& blocked :
             {With("walkable", 0), With("redBrick"), With("sandBrick"), With("rockBrickH"), With("rockBrickV")}) {
            for (Tile tile : blocked) open.erase(tile);
        }
        return open;
    }

    // Fills outwards in four directions, never diagonally. Erasing fails for a tile that is
    // blocked, off the map or already reached, so each tile is expanded at most once and the loop
    // ends. A blocked start reaches nothing.
    Tiles ReachableFrom(Tile start) {
        Tiles unseen = Open(), reached;
        for (std::vector<Tile> next{start}; !next.empty();) {
            const auto [x, y] = next.back();
            next.pop_back();
            if (unseen.erase({x, y}) == 0) continue;
            reached.insert({x, y});
            next.insert(next.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
        return reached;
    }

private:
    using Property = std::pair<std::string, int>;

    void ReadTileSet(const std::string& file, int firstId) {
        const auto set = nlohmann::json::parse(std::ifstream(Resources / "Maps" / file));
        // The atlas has the name of the sheet's image, and its elements carry the tile's number
        // within the set. With a first id of 101, number 2 is known to the map as 103.
        const std::string name = std::filesystem::path(set.at("image").get<std::string>()).stem();
        const auto atlas = nlohmann::json::parse(std::ifstream(Resources / "Atlases" / (name + ".json")));
        for (int i = 0; i < set.at("tilecount"); ++i) {
            if (atlas.at("elements").contains(name + "-" + std::to_string(i))) _drawn.insert(firstId + i);
        }
        for (const auto& tile : set.value("tiles", nlohmann::json::array())) {
            for (const auto& property : tile.at("properties")) {
                _properties[firstId + tile.at("id").get<int>()].emplace_back(property.at("name"), property.at("value"));
            }
        }
    }

    std::set<int> _drawn;
    std::map<int, std::vector<Property>> _properties;
    std::map<Property, Tiles> _tilesWith;
    Tiles _all;
};

// Both ends are included: columns 3 to 9 and rows 13 to 14 make 7 * 2 = 14 tiles.
Tiles Block(int left, int right, int bottom, int top) {
    Tiles block;
    for (int x = left; x <= right; ++x) {
        for (int y = bottom; y <= top; ++y) block.insert({x, y});
    }
    return block;
}

TEST(Maps, TheCastleHasThePlacesThatTheCodeCountsOn) {
    Layout castle("ramvel01_portrait");
    EXPECT_EQ(castle.With("enemyRebornLoc"), Block(3, 9, 31, 31));
    EXPECT_EQ(castle.With("castleWallH", 0), Block(0, 12, 19, 19));
    EXPECT_EQ(castle.With("defenseLoc"), Block(3, 9, 18, 18));
    EXPECT_EQ(castle.With("weaponLoc"), Block(3, 9, 16, 16));
    // The garage may be larger than this block, whereas the places above must match exactly.
    EXPECT_TRUE(std::ranges::includes(castle.With("garageLoc"), Block(3, 9, 13, 14)));
    EXPECT_EQ(castle.With("flyable", 0), Tiles{});

    const Tiles field = castle.ReachableFrom({6, 31});
    for (const auto& needed :
         {castle.With("enemyRebornLoc"), castle.With("enemyMoveLoc"), Block(0, 12, 21, 21), Block(3, 9, 20, 24)}) {
        // An empty set is included in anything, so a property missing from the map would pass
        // without the first check.
        EXPECT_TRUE(!needed.empty() && std::ranges::includes(field, needed));
    }
    // This tile lies just below the wall in row 19, so reaching it means that there is a way past.
    EXPECT_FALSE(field.contains({6, 18})) << "enemies can drive round the wall";
}

TEST(Maps, TheCityIsOneRegionWithoutCornerGaps) {
    Layout city("bloodWallCity");
    const Tiles starts = city.With("playerRebornLoc"), open = city.Open();
    ASSERT_GE(starts.size(), 8u);
    EXPECT_TRUE(std::ranges::includes(open, starts));
    EXPECT_GE(open.size(), 30u * 30 / 2);
    // Reaching each open tile from one start proves a single region, so the other starts need no
    // fill of their own.
    EXPECT_EQ(city.ReachableFrom(*starts.begin()), open);

    // A path would cut diagonally between two obstacles that touch only at a corner.
    for (auto [x, y] : open) {
        for (int side : {x - 1, x + 1}) {
            // For example, (5, 5) and (6, 6) are open while (6, 5) and (5, 6) are not. Looking
            // only upwards is enough, since a downward pair is met from its lower tile.
            const bool gap = open.contains({side, y + 1}) && !open.contains({side, y}) && !open.contains({x, y + 1});
            EXPECT_FALSE(gap) << x << ',' << y;
        }
    }
}

}  // namespace
