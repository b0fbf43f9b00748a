/*
 * Gives a running game its commands as text and checks the reply, the frames that pass and what
 * ends up in the save. The tests of the game itself use the same means: equal seeds must give
 * equal battles, and the news must arrive from a server on this machine.
 */
#include "data/game_info_model.h"
#include "data/player_prefs_manager.h"
#include "playtest/commands.h"
#include "scenarios/scenario.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

TEST(PlaytestCommands, EachRunsItsOwnNumberOfFramesAndABadOneNone) {
    constexpr int Refused = -1;
    // Time is rounded up to whole frames of a sixtieth of a second: 1000 milliseconds are 60
    // frames, and 17 are 2, as one frame is a little shorter than that. A tap takes 2, one more
    // than a press or a release alone. Spaces around a command and a carriage return at its end
    // are accepted.
    const std::pair<const char*, int> cases[] = {
        {"look", 0},
        {"wait 0", 0},
        {"wait 1000", 60},
        {"wait 17", 2},
        {"press 10.5 -20", 1},
        {"  move 0 0 1 \r", 1},
        {"release", 1},
        {"tap 0 0", 2},
        {"dance", Refused},
        {"look here", Refused},
        {"wait", Refused},
        {"wait -1", Refused},
        {"wait 1s", Refused},
        {"wait 99999999999", Refused},
        {"tap 1", Refused},
        {"tap nan 0", Refused},
        {"press 0 0 10", Refused},
        {"drag 0 0 1 \xFF", Refused},
        {"swipe sideways", Refused},
        {"set gold 5", Refused},
        {"enter story", Refused},
    };
    Scenario game;
    for (const auto& [line, frames] : cases) {
        // All rows share one game, so frames are counted as a difference.
        const int64_t before = game.Look().Frame;
        const Reply reply = RunCommand(game, line);
        EXPECT_EQ(reply.IsError, frames == Refused) << line << ": " << reply.Json;
        // Refused is -1, which max turns into the 0 frames expected of a bad line.
        EXPECT_EQ(game.Look().Frame - before, std::max(frames, 0)) << line;
    }
}

TEST(PlaytestCommands, SetArrangesTheSaveUpOrDownAndWritesIt) {
    const TemporaryFolder folder;
    {
        Scenario game({.DataFolder = folder.Path()});
        game.WaitForCover();
        // Later lines replace earlier ones, so gold ends at 70, exp at 12 and the mission at 7.
        // Missions 50 and 1 are the outermost that are accepted.
        for (const char* line : {"set gold 900", "set gold 70", "set tstones 8", "set exp 5000", "set exp 12",
                                 "set mission 50", "set mission 1", "set mission 7", "set tutorials done"}) {
            EXPECT_EQ(RunCommand(game, line).Json, R"({"ok": true})") << line;
        }
        // These come last, so the values read back below also show that a refused line changed
        // nothing.
        for (const char* line : {"set mission 0", "set mission 51", "set gold 100000000", "set tutorials 1"}) {
            EXPECT_TRUE(RunCommand(game, line).IsError) << line;
        }
    }
    // The first game is gone by now, so these values can only come from the folder.
    Scenario game({.DataFolder = folder.Path()});
    game.WaitForCover();
    const GameView view = game.Look();
    EXPECT_EQ(view.State, "GameCoverState");
    EXPECT_EQ(view.Gold, 70);
    EXPECT_EQ(view.TStones, 8);
    EXPECT_EQ(view.Mission, 7);
    EXPECT_EQ(PlayerPrefsManager::RamvelExp(), 12);
    EXPECT_TRUE(PlayerPrefsManager::IsAllTutorialsFinished());
}

TEST(Playtest, TheSeedDecidesTheBattleAndLookingChangesNothing) {
    const auto battle = [](uint64_t seed, bool peeks) {
        Scenario game({.Seed = seed});
        game.WaitForCover();
        for (const char* line :
             {"set tutorials done", "tap 0 -280", "wait 3000", "swipe down", "wait 4000", "wait 4000"}) {
            EXPECT_FALSE(RunCommand(game, line).IsError) << line;
            // The long wait is split in two, so one of these looks falls into the middle of the
            // battle.
            if (peeks) game.Look();
        }
        GameView view = game.Look();
        EXPECT_EQ(view.Screen, "GameRamvelPlayState");
        // Ids are blanked so that the comparison rests on the rest of the view.
        for (TankView& tank : view.Tanks) tank.Id.clear();
        return ToJson(view);
    };
    const std::string first = battle(5, false);
    EXPECT_EQ(battle(5, true), first);
    // Another seed must give another battle; otherwise the equality above would prove nothing.
    EXPECT_NE(battle(6, false), first);
}

TEST(Playtest, TheNewsComesFromARealServerInTheDevicesLanguage) {
    LoopbackServer server;
    const auto publish = [&](HeadlessPlatform&) {
        server.Serve("/info",
                     GameInfoModel{.publishedVer = "1.0.0", .news = {"Hello", "歡迎", "欢迎"}}.ToSecuredDataString());
    };
    Scenario game({.Language = SystemLanguage::ChineseTraditional, .InfoUrl = server.Url("/info"), .Prepare = publish});
    // The answer comes over a real connection, so it may take some frames to show. Of the three
    // texts served, the traditional Chinese one must appear.
    EXPECT_TRUE(game.WaitUntil([&] { return game.Look().Shows("歡迎"); }));
}

}  // namespace
}  // namespace Game
