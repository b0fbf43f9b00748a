#pragma once

namespace Game {

/// What each level of the castle gives and costs.
namespace RamvelCastleLevelManager {

inline constexpr int MaxLevelIndex = 19;

/// Whether the player's castle is below the highest level.
bool IsAbleToUpgrade();
int CalcLevelHp(int levelIndex);
/// The Fibonacci number by which the prices grow.
int CalcLevelIndexValue(int levelIndex);
// The price of rising to the level.
int CalcLevelGoldCoinPrice(int levelIndex);
int CalcLevelTStonePrice(int levelIndex);

}  // namespace RamvelCastleLevelManager

/// The rank that the player's experience has earned.
namespace RamvelPlayerRankManager {

inline constexpr int MinRank = 1;
inline constexpr int MaxRank = 100;

/// The experience at which the rank begins.
int CalcRankExp(int rank);
int CalcRank(int exp);

/// As of the login or the last `UpdateCurrentRank`.
int CurrentRank();
void UpdateCurrentRank();

/// The experience gained within the rank that it has reached.
int ToPervExpDiff();
/// The experience from the start of the current rank to the next; 0 at the highest.
int ToNextRankExpDiff();

}  // namespace RamvelPlayerRankManager

}  // namespace Game
