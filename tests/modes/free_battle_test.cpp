/*
 * Destroys all tanks of a free battle at once and counts the teams before and after, to show that
 * computer tanks return while the player's does not.
 */
#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/me.h"
#include "battlefield/tank/tank.h"
#include "modes/game_single_player_state.h"
#include "shell/game_cover_state.h"
#include "support/game_test.h"

namespace Game {
namespace {

using FreeBattleRules = GameTest;

TEST_F(FreeBattleRules, FallenComputerTanksAreReplacedAndThePlayersIsNot) {
    const auto tanksByTeam = [] {
        std::vector<int> counts(4);
        for (const Tank* tank : TileMapManager::Current().GetAllTanksOfTankLayer())
            ++counts.at(tank->Owner()->TeamId());
        return counts;
    };
    Enter<GameSinglePlayerState>("bloodWallCity");
    Step();
    // The extra 1 is the player, which leaves 30 computer tanks.
    EXPECT_EQ(tanksByTeam(), (std::vector{7 + 1, 8, 8, 7}));

    for (Tank* tank : TileMapManager::Current().GetAllTanksOfTankLayer()) tank->TriggerDestroy();
    Step(3);
    // Again 30, now spread differently: replacements need not join the team of the fallen tank.
    EXPECT_EQ(tanksByTeam(), (std::vector{8, 7, 7, 8}));
    EXPECT_EQ(Me::Instance().MyPilot().Vehicle(), nullptr);

    Wait(1500);
    TapLabel("X");
    EXPECT_TRUE(IsIn<GameCoverState>());
}

}  // namespace
}  // namespace Game
