// A map and, after a zero byte, its tile set. Loading either raises an error that names a
// file or gives a map that can be drawn; both ways nothing is left behind.

#include "platform/resource_store.h"
#include "playing.h"
#include "shell/qor_game.h"
#include "support/map_sketch.h"

namespace Fuzz {
namespace {

using namespace Game;

/// One for all inputs, resting on its cover: starting a game takes much longer than building a small map.
Playtest& RestingGame() {
    static Playtest& game = *[] {
        auto* started = new Playtest({.Prepare = [](HeadlessPlatform& device) { device.Web().IsOnline = true; }});
        started->WaitForCover();
        started->Wait(2000);
        return started;
    }();
    return game;
}

}  // namespace

std::vector<std::string> Seeds() {
    const std::string smallSet =
        R"({"image":"cityStreets.svg","tilecount":110,"tiles":[{"id":60,"properties":[{"name":"redBrick","value":1}]},)"
        R"({"id":64,"properties":[{"name":"castleWallH","value":0},{"name":"terrain","value":2}]}]})";
    std::vector<std::string> seeds;
    for (const MapSketch& sketch : {MapSketch{"b"}, {"W.", ".b"}, {".#~12 ", "bsHVWW", "SRmDPg"}}) {
        for (const std::string& set : {smallSet, SketchTileSet()}) seeds.push_back(SketchToTmx(sketch) + '\0' + set);
    }
    return seeds;
}

void Run(std::string_view input) {
    Playtest& game = RestingGame();
    const size_t cut = std::min(input.find('\0'), input.size());
    game.Device().Resources().Put("Maps/sketch.tmx", std::string(input.substr(0, cut)));
    game.Device().Resources().Put("Maps/sketch.json", std::string(input.substr(std::min(cut + 1, input.size()))));

    const int objectsBefore = Object::LiveCount();
    try {
        QorGame::Instance().InitToPlay("sketch", GamePlayMode::Single);
        Play(game, 1);
    } catch (const ResourceError& error) {
        const std::string_view text = error.what();
        Require(text.find("Maps/") != text.npos || text.find("Atlases/") != text.npos, "the error names a file");
    }
    QorGame::Instance().ResetBeforeExit();
    Object::FreeUnheld();
    Require(Object::LiveCount() == objectsBefore, "no object outlives the map");
}

}  // namespace Fuzz
