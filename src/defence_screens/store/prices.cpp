#include "defence_screens/store/prices.h"

#include <algorithm>

#include "data/player_prefs_manager.h"

namespace Game {
namespace {

/// A discount leaves at least this share of the price, and takes off no more than these amounts.
constexpr float DiscountPercentage = 0.8f;
constexpr int GoldCoinMaxMinus = 2000;
constexpr int TStoneMaxMinus = 200;

/// What is asked in one currency of a player who has `owned` of it; nothing when even the discount is too much.
std::optional<int> AffordablePrice(int price, int owned, int maxMinus) {
    if (owned >= price) return price;
    const int discounted = std::max(static_cast<int>(static_cast<float>(price) * DiscountPercentage), price - maxMinus);
    return discounted > 0 && owned >= discounted ? std::optional(discounted) : std::nullopt;
}

}  // namespace

Price PlayerPurse() { return {PlayerPrefsManager::GoldCoins(), PlayerPrefsManager::TStones()}; }

std::optional<Price> DiscountOffer(Price price, Price purse) {
    const std::optional<int> goldCoins = AffordablePrice(price.GoldCoins, purse.GoldCoins, GoldCoinMaxMinus);
    const std::optional<int> tStones = AffordablePrice(price.TStones, purse.TStones, TStoneMaxMinus);
    if (!goldCoins || !tStones) return std::nullopt;
    const Price offer{*goldCoins, *tStones};
    return offer == price ? std::nullopt : std::optional(offer);
}

}  // namespace Game
