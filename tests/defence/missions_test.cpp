/*
 * Checks the mission data of the long episode by its totals, the way progress moves through both
 * episodes, and how the loot of a battle is reduced before it is paid out.
 */
#include <gtest/gtest.h>

#include "data/player_prefs_manager.h"
#include "defence/battle_rewards.h"
#include "defence/mission_manager.h"
#include "support/toolkit_test.h"

namespace Game {
namespace {

TEST(Missions, TheValleyHoldsAllItsWavesAndItsThreeKings) {
    size_t waves = 0;
    size_t tanks = 0;
    const auto& missions = MissionsOf(RamvelEpisode::AdvanceValley);
    for (const auto& mission : missions) {
        waves += mission.Waves.size();
        for (const WaveModel& wave : mission.Waves) tanks += wave.TankTypes.size();
    }
    // An ASSERT, because the indexes below reach up to 49. They count from 0, so the first king
    // stands alone in the sixth wave of mission 30.
    ASSERT_EQ(missions.size(), 50);
    EXPECT_EQ(waves, 771);
    EXPECT_EQ(tanks, 3879);
    EXPECT_EQ(missions[29].Waves[5].TankTypes, std::vector{RamvelTankType::EnemyKingSamurai});
    EXPECT_EQ(missions[39].Waves[11].TankTypes, std::vector{RamvelTankType::EnemyKingNinja});
    EXPECT_EQ(missions[49].Waves[10].TankTypes, std::vector{RamvelTankType::EnemyKingGeneral});
}

using MissionProgress = ToolkitTest;

TEST_F(MissionProgress, EachEpisodeAdvancesByItselfAndRepeatsItsLastMission) {
    // Forgets earlier progress, so that both episodes begin at mission 1.
    AccountManager::SetMeToDefault();
    RamvelGameEpisodeMissionManager missions;
    for (const RamvelEpisode episode : {RamvelEpisode::Tutorial, RamvelEpisode::AdvanceValley}) {
        missions.SetEpisodeMissions(episode);
        for (int number = 1; number <= missions.MissionCount(); ++number) {
            ASSERT_EQ(missions.MissionDisplayNo(), number);
            ASSERT_FALSE(missions.UpdateFinishedMission());
        }
        // The loop has already finished each mission once, the last one included, and got false
        // each time. True comes with the first repeat, and the display number stays at the last
        // mission.
        EXPECT_TRUE(missions.UpdateFinishedMission());
        EXPECT_EQ(missions.MissionDisplayNo(), missions.MissionCount());
        EXPECT_EQ(&missions.CurrentMission(), &MissionsOf(episode).back());
    }

    // A refused episode leaves the manager with no missions, but the saved current episode remains
    // the last valid one.
    EXPECT_ANY_THROW(missions.SetEpisodeMissions(RamvelEpisode::None));
    EXPECT_EQ(missions.MissionCount(), 0);
    EXPECT_THROW(missions.CurrentMission(), std::out_of_range);
    EXPECT_EQ(PlayerPrefsManager::RamvelCurrentEpisode(), RamvelEpisode::AdvanceValley);
}

TEST(BattleRewards, LootIsFlattenedInSteps) {
    // Small loot is paid in full, and more is paid in part: 2000 gives 1625, which is 1250 plus
    // half of the other 750.
    const std::pair<int, int> gold[] = {{0, 0},       {1249, 1249}, {2000, 1625}, {3000, 2050},
                                        {3749, 2313}, {3750, 2188}, {10000, 3438}};
    for (auto [earned, paid] : gold) EXPECT_EQ(FlattenGold(earned), paid) << earned;
    const std::pair<int, int> tStones[] = {{99, 99}, {150, 125}, {250, 160}, {299, 170}, {300, 175}, {1000, 245}};
    for (auto [earned, paid] : tStones) EXPECT_EQ(FlattenTStones(earned), paid) << earned;
}

}  // namespace
}  // namespace Game
