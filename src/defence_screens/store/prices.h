#pragma once

#include <optional>

namespace Game {

/// What something costs, or what the player has. A purchase always takes both currencies.
struct Price {
    int GoldCoins = 0;
    int TStones = 0;

    friend constexpr bool operator==(Price, Price) = default;
};

Price PlayerPurse();

/// The lower price for a player who is a little short: each currency that is lacking is marked down, the other is not.
/// Nothing for a player who can pay in full, or cannot pay even that.
std::optional<Price> DiscountOffer(Price price, Price purse);

}  // namespace Game
