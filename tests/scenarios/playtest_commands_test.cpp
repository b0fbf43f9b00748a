#include "playtest/commands.h"
#include "scenarios/scenario.h"

namespace Game {
namespace {

TEST(PlaytestCommands, EachRunsItsOwnNumberOfFramesAndABadOneNone) {
    constexpr int Refused = -1;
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
    };
    Scenario game;
    for (const auto& [line, frames] : cases) {
        const int64_t before = game.Look().Frame;
        const Reply reply = RunCommand(game, line);
        EXPECT_EQ(reply.IsError, frames == Refused) << line << ": " << reply.Json;
        EXPECT_EQ(game.Look().Frame - before, std::max(frames, 0)) << line;
    }
}

}  // namespace
}  // namespace Game
