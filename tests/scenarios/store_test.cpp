/*
 * Shops in the castle's store through its dialogs and checks what the player pays, receives and is
 * refused. A Shopper brings the game to the hub with a chosen purse; the castle steps then open
 * the store, select a tab and tap a product, and the result is read from Look or from the saved
 * player data. Later tests swipe between tabs, leave at awkward moments and measure the dialogs'
 * labels in three languages.
 */
#include <algorithm>

#include "data/player_prefs_manager.h"
#include "defence_screens/store/prices.h"
#include "framework/i18n.h"
#include "playtest/castle_steps.h"
#include "scenarios/scenario.h"
#include "support/full_garage.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using namespace CastleSteps;
using enum StoreTab;
using enum SwipeDirection;
using Names = std::vector<std::string>;

constexpr Vector2 CloseButton{-320, 600};
constexpr Vector2 FirstProduct{-100, 400};

/// A player at the hub with that much to spend.
class Shopper : public Scenario {
public:
    // The purse and the finished tutorials are set while the cover is up, before EnterCastle, so
    // the hub opens with them already in place.
    explicit Shopper(Price purse, const PlaytestOptions& options = {}) : Scenario(options) {
        WaitForCover();
        SetTutorialsDone();
        SetGold(purse.GoldCoins);
        SetTStones(purse.TStones);
        EnterCastle(*this);
    }

    bool ShowsText(const std::string& textId) { return Look().Shows(I18N::Translate(textId)); }
};

Price PurseOf(const GameView& view) { return {view.Gold.value(), view.TStones.value()}; }

TEST(Store, WhatIsBoughtIsPaidOnceAndThereAfterARestart) {
    // Before minus After is the price charged: Laser costs 9500 - 100 = 9400 gold and 1700 - 70 =
    // 1630 TStones. A purchase adds one to five weapons or to five tanks, or raises the wall from
    // 100 to 160.
    const struct {
        StoreTab Tab;
        const char* Product;
        Price Before;
        Price After;
        size_t Weapons;
        size_t Tanks;
        float Wall;
    } purchases[] = {
        {Weapons, "NinjaAttacker", {3000, 268}, {320, 0}, 6, 5, 100},
        {Weapons, "Laser", {9500, 1700}, {100, 70}, 6, 5, 100},
        {Mercenaries, "DefaultSamurai", {2820, 5000}, {0, 880}, 5, 6, 100},
        {Mercenaries, "DarkGreenNormal", {1700, 2300}, {100, 100}, 5, 6, 100},
        {Defense, "UpgradeCastle", {850, 79}, {0, 0}, 5, 5, 160},
    };
    for (const auto& row : purchases) {
        SCOPED_TRACE(row.Product);
        const TemporaryFolder folder;
        {
            Shopper game(row.Before, {.DataFolder = folder.Path()});
            OpenStore(game);
            SelectTab(game, row.Tab);
            TapProduct(game, row.Product);
            // The agreeing button is worded differently from dialog to dialog; Purchase is the one
            // on the discount panel.
            const char* agree = game.ShowsText("Yes") ? "Yes" : game.ShowsText("Buy") ? "Buy" : "Purchase";
            // Kept as a point, because the first tap may take the label away. The second tap hits
            // the same spot and must not charge again.
            const Vector2 button = game.Look().FindLabel(I18N::Translate(agree))->Center;
            game.Tap(button);
            game.Tap(button);
            AwaitNoPopups(game);
            // The check relies on the page's TStone counter being the last label in the view.
            const auto labels = game.Look().Labels;
            EXPECT_EQ(labels.back().Text, std::to_string(row.After.TStones)) << "the page's own counter";
        }
        // A plain Scenario sets no purse and no tutorials, so what is compared below must come
        // from the folder.
        Scenario game({.DataFolder = folder.Path()});
        EnterCastle(game);
        const GameView view = game.Look();
        EXPECT_EQ(PurseOf(view), row.After);
        EXPECT_EQ(view.Weapons.size(), row.Weapons);
        EXPECT_EQ(view.Tanks.size(), row.Tanks);
        EXPECT_EQ(view.Wall, row.Wall);
        EXPECT_EQ(std::ranges::count(view.Weapons, row.Product, &WeaponView::Id), row.Tab == Weapons ? 1 : 0);
    }
}

TEST(Store, EachShortageGivesItsWarningAndChargesNothing) {
    // The castle upgrade costs 850 gold and 79 TStones, so its two rows lie one below each price.
    // With 849 gold and no TStones, the gold warning is the one expected.
    const struct {
        StoreTab Tab;
        const char* Product;
        Price Purse;
        const char* Warning;
        bool IsDiscounted = false;
    } shortages[] = {
        {Weapons, "Mortar", {4127, 0}, "NotEnoughGoldCoin"},
        {Weapons, "Missile", {3540, 75}, "NotEnoughTStone"},
        {Mercenaries, "DefaultNinja", {3000, 0}, "NotEnoughGoldCoinAndTStone"},
        {Mercenaries, "DefaultNinja", {3179, 4120}, "NotEnoughGoldCoin", true},
        {Defense, "UpgradeCastle", {849, 0}, "NotEnoughGoldCoin"},
        {Defense, "UpgradeCastle", {850, 78}, "NotEnoughTStone"},
    };
    for (const auto& row : shortages) {
        SCOPED_TRACE(std::string(row.Product) + " " + row.Warning);
        Shopper game(row.Purse);
        OpenStore(game);
        SelectTab(game, row.Tab);
        TapProduct(game, row.Product);
        EXPECT_TRUE(game.ShowsText(row.Warning));
        EXPECT_FALSE(game.ShowsText("Buy") || game.ShowsText("Yes"));
        EXPECT_EQ(game.ShowsText("Purchase"), row.IsDiscounted);
        // Warnings on the Defense tab are waited out; those on the other tabs close with Leave.
        if (row.Tab != Defense) TapText(game, "Leave");
        AwaitNoPopups(game);
        EXPECT_EQ(PurseOf(game.Look()), row.Purse);
        EXPECT_EQ(game.Look().Weapons.size() + game.Look().Tanks.size(), 10u);
    }
}

TEST(Store, TheGarageAndTheCastleHaveTheirLimits) {
    Shopper game({9'000'000, 900'000});
    // Leaves room for a single weapon, so the first Missile is bought and the second is refused
    // for want of space, not of money.
    const size_t allButOne = PlayerPrefsManager::GetAvailableGarageLocs().size() - 1;
    PlayerPrefsManager::AddRamvelOwnedWeapons(
        {allButOne, RamvelOwnedWeaponModelParams::CreateSecStr("Mortar", 1, false)});
    // One level below the last: the first upgrade reaches 19 and the second must fail.
    PlayerPrefsManager::SetCastleLevelIndex(18);
    OpenStore(game);
    EXPECT_TRUE(Buy(game, Weapons, "Missile"));
    TapProduct(game, "Missile");
    EXPECT_TRUE(game.ShowsText("NotGarageSpace"));
    TapText(game, "Leave");
    AwaitNoPopups(game);

    EXPECT_TRUE(Buy(game, Defense, "UpgradeCastle"));
    EXPECT_FALSE(Buy(game, Defense, "UpgradeCastle"));
    EXPECT_EQ(PlayerPrefsManager::CastleLevelIndex(), 19);
}

TEST(Store, AFullGarageGetsNoBargain) {
    Shopper game({1700, 2300});
    FillTheGarage();
    OpenStore(game);
    SelectTab(game, Mercenaries);
    TapProduct(game, "DarkGreenNormal");
    // The discount panel follows the warning after a delay, so a check made at once would prove
    // nothing.
    game.Wait(1500);
    EXPECT_TRUE(game.ShowsText("NotEnoughGoldCoin"));
    EXPECT_FALSE(game.ShowsText("Purchase")) << "the discount panel";
    TapText(game, "Leave");
    AwaitNoPopups(game);
    EXPECT_EQ(PurseOf(game.Look()), (Price{1700, 2300}));
}

TEST(Store, SwipesTurnTheTabsAndTheFirstOneBackLeaves) {
    Shopper game({});
    OpenStore(game);
    // The third swipe finds no tab beyond Defense and stays there. The last one ends on the
    // weapons, from where another swipe to the right leaves the store.
    const std::pair<SwipeDirection, const char*> turns[] = {{Left, "StoreTab_Mercenaries"},
                                                            {Left, "StoreTab_Defense"},
                                                            {Left, "StoreTab_Defense"},
                                                            {Right, "StoreTab_Mercenaries"},
                                                            {Right, "StoreTab_Weapon"}};
    for (const auto& [direction, title] : turns) {
        game.Swipe(direction);
        game.Wait(400);
        EXPECT_TRUE(game.ShowsText(title)) << title;
        EXPECT_EQ(game.Look().Popups, Names{});
    }
    game.Swipe(Right);
    game.Wait(1000);
    EXPECT_EQ(game.Look().Screen, "GameRamvelMainState");
}

TEST(Store, ClosesFromAnyMomentOfItsSlideAndLeavesNothingBehind) {
    Shopper game({});
    // Empty in the first round, which then compares the count with itself; each later round must
    // match the one before.
    std::optional<int> objects;
    for (const int frames : {14, 20, 26, 32, 60}) {
        game.Swipe(Left);
        game.Step(frames);
        game.TapLabel("X");
        // The store is already closing, so this tap must open nothing.
        game.Tap(FirstProduct);
        game.Wait(1200);
        ASSERT_EQ(game.Look().Screen, "GameRamvelMainState") << frames;
        EXPECT_EQ(game.Look().Popups, Names{}) << frames;
        EXPECT_EQ(game.Look().Objects, objects.value_or(game.Look().Objects)) << frames;
        objects = game.Look().Objects;
    }
}

TEST(Store, ANoticeMayOutliveIt) {
    Shopper game({});
    OpenStore(game);
    SelectTab(game, Defense);
    game.Tap(FirstProduct);
    game.Tap(CloseButton);
    game.Wait(1100);
    EXPECT_EQ(game.Look().Screen, "GameRamvelMainState");
    EXPECT_EQ(game.Look().Popups, Names{"NotifyPopup"});
    AwaitNoPopups(game);
}

TEST(Store, AnEarlyLeaveKeepsTheDiscountFromComing) {
    Shopper game({3000, 100});
    OpenStore(game);
    game.Tap(FirstProduct);
    game.Step(14);
    TapText(game, "Leave");
    // Steps one frame per round, so a panel that showed for a single frame would be caught.
    for (int frame = 0; frame < 40; ++frame, game.Step()) ASSERT_FALSE(game.ShowsText("Purchase"));
    EXPECT_EQ(game.Look().Popups, Names{});
    EXPECT_TRUE(Buy(game, Weapons, "Missile")) << "the list works again, and the offer stands";
}

TEST(Store, EveryDialogFitsTheScreenInEveryLanguage) {
    const std::pair<StoreTab, Names> products[] = {
        {Weapons,
         {"Missile", "HardMissile", "Mortar", "Landmine", "Laser", "ChainBola", "TankAttacker", "NinjaAttacker"}},
        {Mercenaries,
         {"DarkGreenNormal", "DarkGreenAngry", "DarkGreenAngryWhiteEye", "DarkGreenSquint", "DarkGreenBlind",
          "DarkGreenSpawn", "DefaultNinja", "DefaultSamurai"}}};
    for (const SystemLanguage language :
         {SystemLanguage::English, SystemLanguage::ChineseTraditional, SystemLanguage::ChineseSimplified}) {
        // With nothing to spend, each product brings up a dialog that has a Leave button.
        Shopper game({}, {.Language = language});
        OpenStore(game);
        for (const auto& [tab, names] : products) {
            SelectTab(game, tab);
            for (const std::string& name : names) {
                TapProduct(game, name);
                for (const LabelView& label : game.Look().Labels) {
                    EXPECT_EQ(label.Text.find("missing key"), std::string::npos) << label.Text;
                    // x is measured from the screen's middle, which leaves 360 points to each
                    // side: a label centred at -190 and 200 wide reaches 190 + 100 = 290 and fits.
                    EXPECT_LE(std::abs(label.Center.x) + label.Size.x / 2, 360) << label.Text;
                }
                TapText(game, "Leave");
                AwaitNoPopups(game);
            }
        }
    }
}

}  // namespace
}  // namespace Game
