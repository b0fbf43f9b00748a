#pragma once

#include "data/game_namespace.h"
#include "framework/secure_values.h"

namespace Game {

struct TankCommand;

/// An amount in both currencies.
struct Loot {
    int GoldCoins = 0;
    int TStones = 0;

    friend constexpr bool operator==(Loot, Loot) = default;
    friend constexpr Loot operator+(Loot a, Loot b) { return {a.GoldCoins + b.GoldCoins, a.TStones + b.TStones}; }
};

/// Diminishing returns: what is paid for so much earned in one battle.
int FlattenGold(int earned);
int FlattenTStones(int earned);

/// What one battle brings the player.
class BattleRewards {
public:
    /// Counts the earnings of one hit.
    void Add(const TankCommand& command);
    /// Once, when the battle is over: flattens the loot, and grants the bonus for a win.
    void AdjustEarned(bool isMissionComplete);
    /// The earned loot is paid a second time. Taking the offer again adds nothing.
    void TakeOffer() { _extra = _earned; }
    /// Puts into the stored save what `SaveEarned` will credit, in case the game is closed while the result is shown.
    void SaveAhead() const;
    /// Credits everything to the player, the loot doubled.
    void SaveEarned() const;

    Loot Earned() const { return _earned.Value(); }
    Loot CompletionBonus() const { return _completionBonus.Value(); }

private:
    struct SecureLoot {
        SecureLoot(Loot loot = {}) : GoldCoins(loot.GoldCoins), TStones(loot.TStones) {}
        Loot Value() const { return {GoldCoins.Value(), TStones.Value()}; }

        SecureInt GoldCoins;
        SecureInt TStones;
    };

    Loot Payout() const;

    SecureLoot _earned;
    SecureLoot _completionBonus;
    SecureLoot _extra;
    SecureInt _score;
    SecureInt _exp;
};

}  // namespace Game
