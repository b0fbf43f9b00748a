/*
 * Checks the rule that offers a lower price to a player who cannot quite pay the full one.
 */
#include "defence_screens/store/prices.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

// Just the currency that is lacking is marked down, by a fifth and at most 2000 coins or 200
// T-Stones: 2000 coins become 1600, but 10001 become 8001. If the purse still falls short in
// either currency, there is no offer.
TEST(DiscountOffer, MarksDownWhatIsLackingForWhoeverCanThenPay) {
    const struct {
        const char* Name;
        Price Full;
        Price Purse;
        std::optional<Price> Offer;
    } cases[] = {
        {"exactly enough", {2000, 2200}, {2000, 2200}, {}},
        {"short of gold", {2000, 2200}, {1700, 2300}, Price{1600, 2200}},
        {"short of T-Stones", {2000, 2200}, {2000, 2000}, Price{2000, 2000}},
        {"exactly both discounts", {24600, 726}, {22600, 580}, Price{22600, 580}},
        {"one coin too few", {2000, 2200}, {1599, 9999}, {}},
        {"only one discount is affordable", {2000, 2200}, {1700, 1999}, {}},
        {"no T-Stones asked", {5160, 0}, {4128, 0}, Price{4128, 0}},
        {"the cap sets in", {10001, 0}, {9000, 0}, Price{8001, 0}},
        {"nothing is given away", {1, 0}, {0, 0}, {}},
    };
    for (const auto& row : cases) EXPECT_EQ(DiscountOffer(row.Full, row.Purse), row.Offer) << row.Name;
}

}  // namespace
}  // namespace Game
