/*
 * Tallies what a battle brings and turns it into what the player is credited. `Add` collects hit
 * by hit, `AdjustEarned` flattens the loot and derives the win bonus from it, and `Payout` sums
 * loot, bonus and accepted offer. An offer copies the earned loot as it stands, so it belongs
 * after `AdjustEarned` and before either save.
 */
#include "defence/battle_rewards.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/commands.h"
#include "data/player_prefs_manager.h"
#include "data/progress_formulas.h"
#include "shell/triggers.h"

namespace Game {
namespace {

/// Earnings fall into bands of equal width, the last of them open-ended.
struct RewardCurve {
    struct Band {
        float Rate = 0;
        /// What is paid at the band's lower end.
        float Base = 0;
    };

    int BandWidth = 0;
    std::array<Band, 4> Bands;
};

// Neither last band starts quite where the one before it ends.
constexpr RewardCurve GoldCurve{1250, {{{1, 0}, {0.5f, 1250}, {0.35f, 1875}, {0.2f, 2187.5f}}}};
constexpr RewardCurve TStoneCurve{100, {{{1, 0}, {0.5f, 100}, {0.2f, 150}, {0.1f, 175}}}};

constexpr float CompletionShare = 0.36f;
constexpr int PayoutFactor = 2;

int Flatten(int earned, const RewardCurve& curve) {
    // The clamp sends everything beyond the third edge to the last band. 2000 gold falls into band
    // 1 and pays (2000 - 1250) * 0.5 + 1250 = 1625.
    const int index = std::clamp(earned / curve.BandWidth, 0, static_cast<int>(curve.Bands.size()) - 1);
    const auto [rate, base] = curve.Bands[index];
    // Fractions round up: 1251 gold comes to 1250.5 and pays 1251.
    return static_cast<int>(std::ceil(static_cast<float>(earned - index * curve.BandWidth) * rate + base));
}

// Rounds down, unlike the flattening: 10 earned gives 3.6, so a bonus of 3.
int CompletionBonusOf(int earned) { return static_cast<int>(static_cast<float>(earned) * CompletionShare); }

void Count(SecureInt& counter, int amount) {
    // Zero and negative amounts are passed over, so a tally cannot be lowered by a command.
    if (amount > 0) counter = SecureInt(counter.Value() + amount);
}

}  // namespace

int FlattenGold(int earned) { return Flatten(earned, GoldCurve); }

int FlattenTStones(int earned) { return Flatten(earned, TStoneCurve); }

void BattleRewards::Add(const TankCommand& command) {
    Count(_score, command.EarnedScore);
    Count(_exp, command.EarnedRamvelExp);
    Count(_earned.GoldCoins, command.EarnedGold);
    Count(_earned.TStones, command.EarnedTStone);
}

// A second call would flatten loot that is already flat.
void BattleRewards::AdjustEarned(bool isMissionComplete) {
    const Loot flat{FlattenGold(Earned().GoldCoins), FlattenTStones(Earned().TStones)};
    _earned = flat;
    if (isMissionComplete) _completionBonus = Loot{CompletionBonusOf(flat.GoldCoins), CompletionBonusOf(flat.TStones)};
}

Loot BattleRewards::Payout() const {
    // With 100 gold earned, a bonus of 36 and the offer taken, this pays 2 * (100 + 36 + 100) =
    // 472.
    const Loot total = Earned() + CompletionBonus() + _extra.Value();
    return {PayoutFactor * total.GoldCoins, PayoutFactor * total.TStones};
}

void BattleRewards::SaveAhead() const {
    // These four credits must stay in step with those in `SaveEarned`.
    PlayerPrefsManager::SaveAhead([this](PlayerPrefsModel& progress) {
        progress.AddRamvelExp(_exp.Value());
        progress.AddScore(_score.Value());
        progress.AddGoldCoins(Payout().GoldCoins);
        progress.AddTStones(Payout().TStones);
    });
}

// The tallies are not cleared here, so a second call would credit them again.
void BattleRewards::SaveEarned() const {
    if (PlayerPrefsManager::AddRamvelExp(_exp.Value())) {
        RamvelPlayerRankManager::UpdateCurrentRank();
        Triggers::Instance().TriggerUpdateCurrentRankDisplaying(false);
    }
    PlayerPrefsManager::AddScore(_score.Value());
    PlayerPrefsManager::AddGoldCoins(Payout().GoldCoins);
    PlayerPrefsManager::AddTStones(Payout().TStones);
}

}  // namespace Game
