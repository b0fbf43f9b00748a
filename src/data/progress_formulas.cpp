#include "data/progress_formulas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "data/player_prefs_manager.h"

namespace Game::RamvelCastleLevelManager {
namespace {

constexpr int BaseHp = 100;
constexpr int IncreasedHpPerLevel = 60;

struct PriceCurve {
    float Base;
    float PerLevel;
};

constexpr PriceCurve GoldCoinPrices{.Base = 680, .PerLevel = 340};
constexpr PriceCurve TStonePrices{.Base = 68, .PerLevel = 22.666666f};

/// Above this level a price would no longer fit an int.
constexpr int HighestPricedLevel = 34;

/// In floats, step by step: exact arithmetic would make some prices one lower.
int Price(PriceCurve curve, int levelIndex) {
    const auto level = static_cast<float>(std::clamp(levelIndex, 0, MaxLevelIndex));
    const auto growth = static_cast<float>(CalcLevelIndexValue(levelIndex));
    return static_cast<int>(level * curve.PerLevel * growth / (level + 1) + curve.Base);
}

}  // namespace

bool IsAbleToUpgrade() { return PlayerPrefsManager::CastleLevelIndex() < MaxLevelIndex; }

int CalcLevelHp(int levelIndex) { return BaseHp + IncreasedHpPerLevel * std::clamp(levelIndex, 0, MaxLevelIndex); }

int CalcLevelIndexValue(int levelIndex) {
    int current = 0;
    int next = 1;
    for (int n = std::min(levelIndex, HighestPricedLevel); n > 0; --n) current = std::exchange(next, current + next);
    return current;
}

int CalcLevelGoldCoinPrice(int levelIndex) { return Price(GoldCoinPrices, levelIndex); }

int CalcLevelTStonePrice(int levelIndex) { return Price(TStonePrices, levelIndex); }

}  // namespace Game::RamvelCastleLevelManager

namespace Game::RamvelPlayerRankManager {
namespace {

/// Zero until the first login.
constinit SecureInt currentRank;

}  // namespace

int CalcRankExp(int rank) {
    if (rank > MaxRank) return std::numeric_limits<int>::max();
    const auto r = static_cast<float>(std::max(rank, MinRank));
    const float steepness = r / 10 + 1;
    return static_cast<int>(std::pow(r, 2.5f) * steepness + steepness * r + r) + 1;
}

int CalcRank(int exp) {
    int rank = MinRank;
    while (rank < MaxRank && CalcRankExp(rank + 1) <= exp) ++rank;
    return rank;
}

int CurrentRank() { return std::max(currentRank.Value(), MinRank); }

void UpdateCurrentRank() { currentRank = SecureInt(CalcRank(PlayerPrefsManager::RamvelExp())); }

int ToPervExpDiff() {
    const int exp = PlayerPrefsManager::RamvelExp();
    return exp - CalcRankExp(CalcRank(exp));
}

int ToNextRankExpDiff() { return CalcRankExp(std::min(CurrentRank() + 1, MaxRank)) - CalcRankExp(CurrentRank()); }

}  // namespace Game::RamvelPlayerRankManager
