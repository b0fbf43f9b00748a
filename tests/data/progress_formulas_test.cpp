/*
 * Pins the castle level and player rank formulas to exact numbers, including what they return
 * outside their normal range, since a changed result would shift prices and ranks for existing
 * progress.
 */
#include "data/progress_formulas.h"

#include <climits>
#include <utility>

#include <gtest/gtest.h>

namespace Game {
namespace {

using namespace RamvelCastleLevelManager;
using namespace RamvelPlayerRankManager;

// Levels below 0 count as 0. Hit points grow by 60 a level, so level 5 has 100 + 5 * 60 = 400, and
// they stop at level 19, while the price keeps rising and must not wrap round for INT_MAX.
TEST(CastleLevels, GiveAndCostExactlyThis) {
    const struct {
        int Level, Hp, Gold, TStones;
    } cases[] = {{-3, 100, 680, 68},     {0, 100, 680, 68},         {1, 160, 850, 79},
                 {2, 220, 906, 83},      {3, 280, 1190, 102},       {5, 400, 2096, 162},
                 {10, 700, 17680, 1201}, {18, 1180, 833000, 55556}, {19, 1240, 1351143, 90098}};
    for (const auto [level, hp, gold, tStones] : cases) {
        EXPECT_EQ(CalcLevelHp(level), hp) << level;
        EXPECT_EQ(CalcLevelGoldCoinPrice(level), gold) << level;
        EXPECT_EQ(CalcLevelTStonePrice(level), tStones) << level;
    }
    EXPECT_EQ(CalcLevelHp(INT_MAX), 1240);
    EXPECT_GT(CalcLevelGoldCoinPrice(INT_MAX), 1351143);
}

// The two functions must be each other's inverse at the border: rank 10 begins at 663, so 663
// gives 10 and 662 gives 9. Rank 100 is the last, and asking for 101 gives INT_MAX.
TEST(Ranks, BeginAtExactlyThisExperience) {
    const std::pair<int, int> cases[] = {{2, 12}, {3, 28}, {10, 663}, {20, 5447}, {50, 106417}, {100, 1101201}};
    for (const auto& [rank, exp] : cases) {
        EXPECT_EQ(CalcRankExp(rank), exp);
        EXPECT_EQ(CalcRank(exp), rank);
        EXPECT_EQ(CalcRank(exp - 1), rank - 1);
    }
    EXPECT_EQ(CalcRankExp(0), 4);
    EXPECT_EQ(CalcRankExp(101), INT_MAX);
    EXPECT_EQ(CalcRank(0), 1);
    EXPECT_EQ(CalcRank(INT_MAX), 100);
}

}  // namespace
}  // namespace Game
