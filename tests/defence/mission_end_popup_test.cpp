/*
 * Measures the layout of the mission end popup on the stage, in three languages and with short and
 * very long amounts. Each case opens a popup, waits for it to settle and walks its node tree three
 * times: for visible texts and pictures, for amounts with their icons, and for currency rows. The
 * boxes found are then compared: each plus must follow its own amount, stay inside the stage and
 * touch nothing else, and each row must be centred as a whole.
 */
#include "defence/mission_end_popup.h"

#include <algorithm>

#include "data/player_prefs_manager.h"
#include "defence/currency_row.h"
#include "display/icon_text.h"
#include "display/shown_labels.h"
#include "framework/i18n.h"
#include "support/game_test.h"

namespace Game {
namespace {

// Bounds are in stage coordinates, so boxes from different branches of the tree can be compared
// directly.
struct Item {
    std::string Text;  ///< Empty for a picture.
    Rect Bounds;
};

// The comparisons are strict, so boxes that merely share an edge do not overlap: one that ends at
// 10 and one that starts at 10 are clear of each other.
bool Overlap(Rect a, Rect b) { return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top(); }

// The smallest box around both: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30, 15}, gap
// included.
Rect Union(Rect a, Rect b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Top(), b.Top()) - y};
}

/// The texts and pictures that can be seen under a node.
void Collect(const Node& node, std::vector<Item>& items) {
    // Leaves out the whole branch, since children of a hidden or fully transparent node cannot be
    // seen either. Parents come before their children, and the test relies on this order when it
    // compares the pluses.
    if (!node.IsVisible() || node.Alpha() <= 0) return;
    if (const auto* label = dynamic_cast<const QorFontLabel*>(&node); label && !label->Text().empty()) {
        items.push_back({label->Text(), StageBounds(*label, label->TextRect())});
    } else if (const auto* picture = dynamic_cast<const Sprite*>(&node)) {
        items.push_back({{}, StageBounds(*picture, picture->TextureRect())});
    }
    for (const Ref<Node>& child : node.Children()) Collect(*child, items);
}

/// The amounts, each with the box of its icon and number.
void CollectAmounts(const Node& node, std::vector<Item>& amounts) {
    if (!node.IsVisible()) return;
    if (const auto* amount = dynamic_cast<const IconText*>(&node)) {
        // The box starts at the node's own position and is centred on it vertically, so a height
        // of 40 reaches from -20 to 20.
        const Rect local{0, -amount->Height() / 2, amount->Width(), amount->Height()};
        // Stops at the amount and does not visit its children, as the box already takes in both
        // icon and number.
        return amounts.push_back({amount->Text(), StageBounds(*amount, local)});
    }
    for (const Ref<Node>& child : node.Children()) CollectAmounts(*child, amounts);
}

void CollectRows(const Node& node, std::vector<const CurrencyRow*>& rows) {
    if (!node.IsVisible()) return;
    if (const auto* row = dynamic_cast<const CurrencyRow*>(&node)) rows.push_back(row);
    for (const Ref<Node>& child : node.Children()) CollectRows(*child, rows);
}

class MissionEnd : public GameTest {
protected:
    /// The popup stands over a castle battle, which gives it the triggers it pulls.
    MissionEnd() { EnterPlay("ramvel01_portrait", GamePlayMode::Ramvel); }

    /// Opens the popup and, if asked, takes the offer, then waits for it all to settle.
    Ref<MissionEndPopup> Open(Loot earned, std::optional<Loot> bonus, bool takesOffer) {
        auto popup = Make<MissionEndPopup>(earned, bonus, true);
        popup->Show([] {});
        Wait(2000);
        // The button is found by its translated text, so the language must already be set when
        // this runs.
        if (takesOffer) {
            TapLabel(I18N::Translate("GetImmediately"));
            Wait(2000);
        }
        return popup;
    }
};

TEST_F(MissionEnd, EveryDoubledAmountHasItsPlusBesideItAndClearOfTheRest) {
    struct Case {
        Loot Earned;
        std::optional<Loot> Bonus;
        bool TakesOffer;
    };
    const Case cases[] = {
        {{25, 5}, Loot{54, 2}, true},
        {{25, 5}, std::nullopt, true},
        {{999999, 999999}, Loot{999999, 999999}, true},
        {{7, 123456}, Loot{100000, 1}, false},
    };
    for (const auto language : {AvailableLanguage::EnUs, AvailableLanguage::ZhTw, AvailableLanguage::ZhCn}) {
        PlayerPrefsManager::SetLanguage(language);
        for (const auto& [earned, bonus, takesOffer] : cases) {
            const auto popup = Open(earned, bonus, takesOffer);
            std::vector<Item> items;
            Collect(*popup, items);
            const auto where = ::testing::Message() << static_cast<int>(language) << " " << earned.GoldCoins;

            // The pluses expected, in the order of the tree: earned, bonus, and earned again once
            // the offer is taken. The first case gives 25, 5, 54, 2, 25, 5.
            const auto amounts = [&] {
                std::vector<int> shown = {earned.GoldCoins, earned.TStones};
                if (bonus) shown.insert(shown.end(), {bonus->GoldCoins, bonus->TStones});
                if (takesOffer) shown.insert(shown.end(), {earned.GoldCoins, earned.TStones});
                return shown;
            }();
            std::vector<Item> amountBoxes;
            CollectAmounts(*popup, amountBoxes);
            std::vector<int> plusses;
            // Pluses are recognised by their first character, so any other visible text that
            // starts with '+' would be counted too.
            for (const Item& plus : items) {
                if (!plus.Text.starts_with('+')) continue;
                plusses.push_back(std::stoi(plus.Text.substr(1)));
                // Just after the end of its own amount, and on the same line.
                EXPECT_TRUE(std::ranges::any_of(amountBoxes,
                                                [&](const Item& amount) {
                                                    // Several amounts may have the same text, as in the
                                                    // case full of 999999, so it is enough that one of
                                                    // them lies up to 30 points to the left and at the
                                                    // same height.
                                                    const float gap = plus.Bounds.x - amount.Bounds.Right();
                                                    const float height = plus.Bounds.Center().y;
                                                    return amount.Text == plus.Text.substr(1) && gap >= 0 &&
                                                           gap <= 30 && height >= amount.Bounds.y &&
                                                           height <= amount.Bounds.Top();
                                                }))
                    << where << plus.Text;
                EXPECT_GT(plus.Bounds.x, -Stage::HalfWidth + 40) << where << plus.Text;
                EXPECT_LT(plus.Bounds.Right(), Stage::HalfWidth - 40) << where << plus.Text;
                for (const Item& other : items) {
                    // Compares addresses, because two different items may carry the same text.
                    if (&other == &plus) continue;
                    EXPECT_FALSE(Overlap(plus.Bounds, other.Bounds)) << where << plus.Text << " on " << other.Text;
                }
            }
            EXPECT_EQ(plusses, amounts) << where;

            std::vector<const CurrencyRow*> rows;
            CollectRows(*popup, rows);
            EXPECT_EQ(rows.size(), (bonus ? 1U : 0U) + (takesOffer ? 1U : 0U)) << where;
            for (const CurrencyRow* row : rows) {
                std::vector<Item> parts;
                Collect(*row, parts);
                // Starts from a real part, because an empty box would pull the origin into the
                // extent. The row must have at least one visible part.
                Rect extent = parts.front().Bounds;
                for (const Item& part : parts) extent = Union(extent, part.Bounds);
                // The pluses count towards the width, so a row centred without them would be off
                // by more than 2 points.
                EXPECT_NEAR(extent.Center().x, popup->X(), 2) << where;
            }
            // Removes the popup and lets a step pass, so that the next case does not open over
            // this one.
            popup->Dispose();
            Step();
        }
    }
}

}  // namespace
}  // namespace Game
