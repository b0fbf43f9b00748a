/*
 * Sketches small maps as text and checks which tiles can be crossed, which tile a position is on,
 * where tanks start, what can be seen and what gets drawn. Each character stands for one tile of
 * 80 by 80 points, and the bottom line of a sketch is row 0, so y grows upwards. Tiles and
 * positions off the map are part of the tests, with Vector2IntDummy as the answer for no tile. The
 * last test skips the fixture's sketch loading and gives the loader a broken tile set.
 */
#include <algorithm>
#include <limits>

#include "platform/draw_list.h"
#include "platform/resource_store.h"
#include "scene/atlas.h"
#include "support/battle_test.h"

namespace Game {
namespace {

using TileMapTest = BattleTest;
using Tiles = std::vector<Vector2Int>;

TEST_F(TileMapTest, GroundDecidesWhatPasses) {
    // The columns run from 0 to 5, so {6, 0} in the table is just off the map. '#' stops
    // everything, '~' and the blank stop only walking, and 'b' also stops flight when buildings
    // count.
    StartBattleOn({".#~ bW"});
    const struct {
        Vector2Int Tile;
        bool Walks, Flies, FliesPastBuildings;
    } cases[] = {
        {{0, 0}, true, true, true},    {{1, 0}, false, false, false},
        {{2, 0}, false, true, true},   {{3, 0}, false, true, true},
        {{4, 0}, false, false, true},  {{5, 0}, false, true, true},
        {{6, 0}, false, false, false}, {Constants::Vector2IntDummy, false, false, false},
    };
    for (const auto& [tile, walks, flies, fliesPastBuildings] : cases) {
        EXPECT_EQ(Map().IsTileLocWalkable(tile), walks) << tile.x;
        // With true, buildings are in the way of the flight, and with false they are ignored. Only
        // the brick at column 4 gives different answers.
        EXPECT_EQ(Map().IsTileLocFlyable(tile, true), flies) << tile.x;
        EXPECT_EQ(Map().IsTileLocFlyable(tile, false), fliesPastBuildings) << tile.x;
    }
    EXPECT_TRUE(Map().IsTileLocContainsProperty({1, 0}, TileProperty::IronBrick));
    EXPECT_TRUE(Map().HasCastleWallPart({5, 0}));
    const int brickId = Map().GetAllTileIdsAtTileLoc({4, 0})[1];
    EXPECT_EQ(Map().GetTileIdValuePairOfProperty(TileProperty::RedBrick), (std::map<int, int>{{brickId, 1}}));
    EXPECT_EQ(Map().GetAllTileIdsAtTileLoc({6, 0}), (TileGrid::TileIds{-1, -1, -1, -1}));
    EXPECT_EQ(Map().GetRandomWalkable(), (Vector2Int{0, 0}));
    // The argument rules out a tile. It is the only walkable one here, so the search must end with
    // the dummy and not go on for ever.
    EXPECT_EQ(Map().GetRandomWalkable({0, 0}), Constants::Vector2IntDummy);
}

TEST_F(TileMapTest, WildPositionsAreOnNoTileAndNotNearTheMap) {
    StartBattleOn({"..", ".."});
    // Two tiles make 160 points, so 159.9 is still in row 1 while 160 is outside. -0.1 is outside
    // too, though cutting off the fraction of -0.1 / 80 would give column 0.
    EXPECT_EQ(Map().CalcTileLocOfPos({0, 159.9f}), (Vector2Int{0, 1}));
    for (const float x : {-0.1f, 160.0f}) {
        EXPECT_EQ(Map().CalcTileLocOfPos({x, 0}), Constants::Vector2IntDummy);
        EXPECT_TRUE(Map().IsPositionNearMap({x, 0}));
    }
    // 1e30, infinity and NaN do not fit in an int, so the range has to be checked before the
    // conversion.
    for (const float x : {-1e5f, 1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        EXPECT_EQ(Map().CalcTileLocOfPos({x, 0}), Constants::Vector2IntDummy);
        EXPECT_FALSE(Map().IsPositionNearMap({x, 0}));
    }
    EXPECT_FALSE(Map().IsTileNearMap(Constants::Vector2IntDummy));
}

TEST_F(TileMapTest, SlotsComeInReadingOrderAndStartsByColumn) {
    StartBattleOn({"R..D",  //
                   ".R..",  //
                   ".RDD"});
    // Defence slots go from the top line down and from left to right. Enemy starts go column by
    // column and upwards, so {1, 0} comes before {1, 1}.
    EXPECT_EQ(Map().DefenseLocations(), (Tiles{{3, 2}, {2, 0}, {3, 0}}));
    EXPECT_EQ(Map().EnemyRebornLocations(), (Tiles{{0, 2}, {1, 0}, {1, 1}}));
    // The centre of tile {3, 2}: 3 * 80 + 40 = 280 and 2 * 80 + 40 = 200.
    EXPECT_EQ(Map().DefensePositions().front(), (Vector2{280, 200}));
    EXPECT_TRUE(Map().GaragePositions().empty());
}

TEST_F(TileMapTest, SightEndsAtWallsBuildingsHighGroundAndRange) {
    StartBattleOn({"1.2.",  //
                   "..2.",  //
                   "..b.",  //
                   "..#.",  //
                   ".~1."});
    // Looks from column 0 to column 3 of a row, so the distance is 240 and the obstacle stands in
    // column 2. A range of exactly 240 is enough.
    const auto sees = [](int row, int range, bool withTerrain) {
        return Map().CanASeeB(CenterOf({0, row}), CenterOf({3, row}), range, withTerrain);
    };
    EXPECT_TRUE(sees(0, 240, true));
    EXPECT_FALSE(sees(0, 239, true));
    EXPECT_FALSE(sees(1, 999, false));
    EXPECT_FALSE(sees(2, 999, false));
    // Ground of height 2 hides the view from height 0, but in row 4 the viewer stands on 1 and
    // sees past it. Row 0 shows that a rise from 0 to 1 does not hide anything either.
    EXPECT_FALSE(sees(3, 999, true));
    EXPECT_TRUE(sees(3, 999, false));
    EXPECT_TRUE(sees(4, 999, true));
    // The start is the largest float below 80, so the line has almost no length and still crosses
    // from one tile into the next.
    EXPECT_TRUE(Map().CanASeeB({std::nextafter(80.0f, 0.0f), 40}, {80, 40}, 999, true)) << "a hair apart, over an edge";
}

TEST_F(TileMapTest, EveryTileInViewIsDrawnWhereverTheCameraIs) {
    // Hardly wider than the view, and much taller.
    StartBattleOn(MapSketch(40, std::string(10, '.')));
    DrawList list;
    // Steps of 133 are no multiple of the tile size, so the view cuts the tiles at ever different
    // places. The camera also drifts sideways from 340 to about 468.
    for (float along = 0; along < 3200; along += 133) {
        LookAt({340 + along / 25, along});
        Stage::Instance().Render(list);
        float covered = 0;
        for (const Quad& quad : list.Quads) {
            const auto visible = [](float from, float to, float half) {
                // Cuts a span to the view. From 60 to 140 with a half of 100 leaves 40, and a span
                // wholly outside gives 0 because both ends land on the same edge.
                return std::clamp(to, -half, half) - std::clamp(from, -half, half);
            };
            covered += visible(quad[1].Position.x, quad[3].Position.x, Stage::HalfWidth) *
                       visible(quad[1].Position.y, quad[3].Position.y, Stage::HalfHeight);
        }
        // A gap between tiles makes the sum too small, and an overlap makes it too large.
        EXPECT_EQ(covered, Stage::Width * Stage::Height) << along;
    }
}

TEST_F(TileMapTest, AMapThatFailsHalfWayLeavesNothingBehind) {
    EnterBlank();
    std::string tileSet = SketchTileSet();
    // Swaps the first "cityStreets", 11 characters long, for another name to make the load fail.
    // If the name were not found, replace would throw and the test would fail, not pass by chance.
    Device().Resources().Put("Maps/sketch.json", tileSet.replace(tileSet.find("cityStreets"), 11, "markers"));
    Device().Resources().Put("Maps/sketch.tmx", SketchToTmx({".b"}));

    EXPECT_THROW(TileMapManager::Load("sketch"), ResourceError) << "any other error lets a game without a map run on";
    EXPECT_FALSE(TileMapManager::Exists());
    // The atlas elements taken in before the failure have to be removed again, not just the map.
    EXPECT_EQ(Stage::Atlases().FindElement("markers-0"), nullptr);
}

}  // namespace
}  // namespace Game
