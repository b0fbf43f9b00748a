// Holds the baked pictures to what the game's rules rely on.

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "files.h"

namespace Baker {
namespace {

using Json = nlohmann::json;

// The fixture reads these into one table, so an element name may occur in only one of them.
constexpr const char* StartUpAtlases[] = {
    "effect01", "effect02", "effect03", "effect04",  "effect05", "effect06",    "effect07",  "effect08",  "effect09",
    "effect10", "ui",       "tank",     "launchers", "weapon",   "weaponIcons", "mapObject", "storeImgs",
};

// Collects the size of each element of the listed atlases before each test, and answers questions
// about clips by name. A clip's frames are elements whose names end in four digits, counted from
// 0000. The lookups for width and height use that first frame.
class StartUpPictures : public testing::Test {
protected:
    StartUpPictures() {
        for (const char* name : StartUpAtlases) {
            const auto file = fmt::format("{}/Atlases/{}.json", RAMVEL_RESOURCES, name);
            const Json atlas = Blaming(file, [&] { return Json::parse(ReadFile(file)); });
            for (const auto& [element, entry] : atlas.at("elements").items()) {
                // Emplace leaves an existing entry alone and reports false, which reveals a name
                // that an earlier atlas already holds.
                EXPECT_TRUE(_sizes.emplace(element, entry.at("size")).second) << element << " is in two atlases";
            }
        }
    }

    // Counts up to the first missing number, so frames 0000, 0001 and 0003 make 2. An unknown clip
    // has 0 frames and therefore fails the tests below instead of being passed over.
    int FrameCount(const std::string& clip) const {
        int count = 0;
        while (_sizes.contains(fmt::format("{}{:04}", clip, count))) ++count;
        return count;
    }

    // Throws if the first frame does not exist. Sizes are in points and include the empty margin
    // that trimming takes off the pixels.
    double Width(const std::string& clip) const { return _sizes.at(clip + "0000").first; }
    double Height(const std::string& clip) const { return _sizes.at(clip + "0000").second; }

private:
    std::map<std::string, std::pair<double, double>> _sizes;
};

TEST_F(StartUpPictures, ClipsThatPlayOnceAreLongEnoughToEnd) {
    for (const char* clip :
         {"eff_hit", "eff_hitStar", "eff_bulletFire", "eff_bulletDestroy", "eff_weaponExplode", "eff_brickDestroyed",
          "eff_vehicleExplode", "eff_explodeWave", "eff_waveRing", "eff_waveRing_blue", "eff_landmineSetting_partner",
          "eff_landmineSetting_enemy", "clip_mortarLauncher_partner", "clip_mortarLauncher_enemy"}) {
        EXPECT_GE(FrameCount(clip), 4) << clip;
    }
}

// The count must match exactly, unlike that of the clips above, because a frame here is chosen as
// a state: with 4 frames the valid numbers are 0 to 3.
TEST_F(StartUpPictures, ClipsWhoseFramesAreStatesHaveOneForEach) {
    const std::pair<const char*, int> cases[] = {
        {"ui_joystickBase", 9},    {"clip_gesture", 4},     {"clip_speaker", 2},
        {"ammo_laser_partner", 2}, {"ammo_laser_enemy", 2}, {"obj_redBrick", 4},
        {"obj_sandBrick", 4},      {"obj_rockBrickH", 4},   {"obj_rockBrickV", 4},
    };
    for (const auto& [clip, frames] : cases) EXPECT_EQ(FrameCount(clip), frames) << clip;
}

TEST_F(StartUpPictures, SizesThatAreRulesOfTheGameHold) {
    constexpr double Tile = 80;
    // What is as large as a tile would be picked up together with its neighbour.
    for (const char* piece : {"tank_body_darkGreen", "img_weaponSlotBg"}) {
        // The longer side decides, and the limit itself is excluded: 79 passes and 80 fails.
        EXPECT_LT(std::max(Width(piece), Height(piece)), Tile) << piece;
    }
    EXPECT_EQ(Width("obj_castleWallH"), Tile);
    EXPECT_EQ(Height("obj_castleWallH"), Tile);
    for (const char* ring : {"eff_waveRing", "eff_waveRing_blue"}) EXPECT_EQ(Width(ring), 200) << ring;
    // The bars are compared with the blue one rather than with a number, so they can be resized,
    // but only together.
    for (const char* fill : {"ui_greenBar", "ui_yellowBar"}) EXPECT_EQ(Width(fill), Width("ui_blueBar")) << fill;
    for (const char* tab : {"tab_weapon", "tab_mercenaries", "tab_defense"}) EXPECT_LE(Height(tab), 48) << tab;
}

}  // namespace
}  // namespace Baker
