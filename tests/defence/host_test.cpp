/*
 * Plays the castle defence hub as a player would, with taps, drags, shop triggers and posted
 * commands, and checks both the screen and the saved data. Most tests act, call RestartAtHub to
 * rebuild the hub from the store, and then look at the weapons and tanks that come back. A player
 * starts with five of each, and the expected counts build on that. _host is a weak reference that
 * EnterHub replaces, so lookups go through it again after a restart.
 */
#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/pilot.h"
#include "battlefield/tank/tank.h"
#include "battlefield/tank/tank_deco_config.h"
#include "data/player_prefs_manager.h"
#include "defence/game_ramvel_main_state.h"
#include "defence/game_ramvel_play_state.h"
#include "defence/weapon_button/ramvel_weapon_button.h"
#include "framework/i18n.h"
#include "platform/preference_store.h"
#include "shell/popups/make_sure_popup.h"
#include "shell/triggers.h"
#include "support/full_garage.h"
#include "support/game_test.h"

namespace Game {
namespace {

using Prefs = PlayerPrefsManager;

class Host : public GameTest {
protected:
    Host() {
        // The tutorials are marked as finished before the hub is entered, so the tests start
        // without any left to play.
        Prefs::SetPlayGameTutorialFinished();
        Prefs::SetGarageTutorialFinished();
        Prefs::SetStoreTutorialFinished();
        Prefs::SetFinishedNotifyDisplayed();
        EnterHub();
    }

    void EnterHub() {
        _host = Enter<GameRamvelState>();
        Wait(1200);
    }
    void RestartAtHub() {
        Restart();
        EnterHub();
    }

    static void Post(PostData command) { Root().StatefulObj().Send(Constants::QorGameTopicId, command); }
    // Gives null for an empty tile, and also when something other than a weapon button stands
    // there.
    RamvelWeaponButton* ButtonOn(Vector2Int tile) {
        return dynamic_cast<RamvelWeaponButton*>(_host->FindMyStuffOnLoc(nullptr, tile));
    }
    // Looks at the last partner tank. After a tank has been bought, that is the new one.
    std::string SubWeapon(WeaponEquipIndex slot) {
        return _host->PartnerTanks().back()->Head().Equipment(slot)->WeaponId();
    }

    Weak<GameRamvelState> _host;
};

TEST_F(Host, WhatIsBoughtOrMergedIsSavedAtOnce) {
    Prefs::AddGoldCoins(1000);
    Prefs::AddTStones(10);
    // The price covers the whole purchase, not each piece: two Lasers cost 300 coins together.
    // With 200 for the tank and 100 for the castle, 1000 coins come down to 400, and 10 T-Stones
    // less 5 and 1 leave 4.
    Triggers::Instance().TriggerBoughtWeapons(SecureString("Laser"), SecureInt(2), SecureInt(300), SecureInt(5));
    RestartAtHub();
    EXPECT_EQ(_host->AllWeaponButtons().size(), 7);

    const SecureString ninja = TankDecoConfig::DefaultNinja.Model().ToSecureString();
    Triggers::Instance().TriggerBoughtTanks(ninja, SecureInt(1), SecureInt(200), SecureInt(0));
    RestartAtHub();
    EXPECT_EQ(SubWeapon(WeaponEquipIndex::Main), "ShurikenWithFumaSkill");

    Triggers::Instance().TriggerUpgradeCastle(SecureInt(100), SecureInt(1));
    RestartAtHub();
    // Castle level 1 has 160 hit points, so the text proves that the upgrade was saved and
    // applied.
    EXPECT_TRUE(Shows("160 / 160"));
    EXPECT_EQ(Prefs::GoldCoins(), 400);
    EXPECT_EQ(Prefs::TStones(), 4);

    EXPECT_EQ(SubWeapon(WeaponEquipIndex::Sub04), "Missile");
    // The Missile equipped on {6, 16} is merged into the weapon on {7, 13}, so the tank's slot
    // falls back to DummySub at once. One charge from each makes the 2 expected below.
    Post(RamvelCommand{.MergeWeaponsModel = {{.Merged = ButtonOn({6, 16}), .Kept = ButtonOn({7, 13})}}});
    EXPECT_EQ(SubWeapon(WeaponEquipIndex::Sub04), "DummySub");
    // Restarts without entering the hub first, so the count comes from the saved list before the
    // hub has had a chance to mend anything. Five weapons and two bought, less one merged, are 6.
    Restart();
    EXPECT_EQ(Prefs::RamvelOwnedWeaponModelIdList().size(), 6);
    EnterHub();
    EXPECT_EQ(ButtonOn({7, 13})->MaxFillAbleCount(), 2);
}

TEST_F(Host, NothingIsSoldIntoAFullGarage) {
    FillTheGarage();
    Prefs::AddGoldCoins(5000);
    Prefs::AddTStones(5000);
    // Without this the restart would lose the money, and the checks below could not tell that from
    // a charge.
    Prefs::Save();
    const size_t weapons = Prefs::RamvelOwnedWeaponModelIdList().size();
    const SecureString look = TankDecoConfig::DarkGreenNormal.Model().ToSecureString();
    // The purse of 5000 and 5000 covers this tank easily, so the lack of space is what stops the
    // sale.
    Triggers::Instance().TriggerBoughtTanks(look, SecureInt(1), SecureInt(1600), SecureInt(2200));
    Triggers::Instance().TriggerBoughtWeapons(SecureString("Laser"), SecureInt(1), SecureInt(9400), SecureInt(1630));
    Wait(300);
    EXPECT_TRUE(Shows(I18N::Translate("NotGarageSpace")));
    EXPECT_FALSE(Shows(I18N::Translate("PurchaseSuccess")));
    RestartAtHub();
    EXPECT_EQ(Prefs::GoldCoins(), 5000);
    EXPECT_EQ(Prefs::TStones(), 5000);
    EXPECT_EQ(Prefs::RamvelOwnedWeaponModelIdList().size(), weapons);
    EXPECT_EQ(Prefs::RamvelOwnedVehicleModelIdList().size(), 5);
}

TEST_F(Host, ADamagedSaveLosesOnlyWhatCannotBeMended) {
    IPreferenceStore& store = Device().Preferences();
    // The running hub does not look at these deletions; they take effect when the restart loads
    // everything again. A weapon or tank without its own record is gone, but a weapon that has
    // merely lost its tile can be given another.
    store.Delete("_rwp_" + ButtonOn({5, 13})->TopicId());
    store.Delete("_ralmp_" + ButtonOn({6, 16})->TopicId());
    // The tank's id is the topic of its owner, not of the tank itself.
    store.Delete("_rvp_" + _host->PartnerTanks()[0]->Owner()->TopicId());
    RestartAtHub();

    EXPECT_EQ(Prefs::RamvelOwnedWeaponModelIdList().size(), 4);
    EXPECT_EQ(Prefs::RamvelOwnedVehicleModelIdList().size(), 4);
    ASSERT_NE(ButtonOn({3, 14}), nullptr) << "the weapon without a tile goes to the first free one";
    EXPECT_FALSE(ButtonOn({3, 14})->IsEquipped());
}

TEST_F(Host, AnItemThatThisVersionDoesNotKnowStaysOwnedAndOffTheMap) {
    // Missile is a kind that the hub does equip, so it is the count of two billion that keeps the
    // last entry off the map. All four stay in the owned list, which makes 5 + 4 = 9, in case a
    // later version can use them.
    const std::pair<const char*, int> weapons[] = {
        {"Catapult", 1}, {"Bullet", 1}, {"FumaShuriken", 1}, {"Missile", 2'000'000'000}};
    for (auto [kind, charges] : weapons) {
        Prefs::AddRamvelOwnedWeapons({RamvelOwnedWeaponModelParams::CreateSecStr(kind, charges, false)});
    }
    Prefs::AddRamvelOwnedVehicles({TankDecoConfig::Default.Model().DuplicateWithHelmet("topHat").ToSecureString()});
    Prefs::Save();
    RestartAtHub();

    EXPECT_EQ(_host->AllWeaponButtons().size(), 5);
    EXPECT_EQ(_host->PartnerTanks().size(), 5);
    EXPECT_EQ(Prefs::RamvelOwnedWeaponModelIdList().size(), 9);
    EXPECT_EQ(Prefs::RamvelOwnedVehicleModelIdList().size(), 6);
}

TEST_F(Host, EverySlotFillsAtOnceAndALaunchEmptiesOne) {
    RamvelWeaponButton& missile = *ButtonOn({6, 16});
    missile.SetMaxFillAbleCount(3);
    Swipe(SwipeDirection::Down);
    // After 620 steps there is still nothing, and 12 steps later all three charges are there, so
    // they arrive together and not one by one.
    Step(620);
    EXPECT_EQ(missile.AbleToLaunchCount(), 0);
    Step(12);
    EXPECT_EQ(missile.AbleToLaunchCount(), 3);
    EXPECT_EQ(ButtonOn({7, 13})->AbleToLaunchCount(), 0) << "in the garage";

    Drag(missile.LocalToGlobal({}), _host->PartnerTanks()[2]->LocalToGlobal({}));
    EXPECT_EQ(missile.AbleToLaunchCount(), 2);

    // Once the wall has fallen the button keeps what it has, and takes no more orders.
    Post(GameCommand{.CastleWallAttacked = 150});
    // An attack of 150 on a castle with 100 hit points shows 0, not a negative number.
    EXPECT_TRUE(Shows("0 / 100"));
    Drag(missile.LocalToGlobal({}), _host->PartnerTanks()[2]->LocalToGlobal({}));
    Wait(11'000);
    EXPECT_EQ(missile.AbleToLaunchCount(), 2);
}

TEST_F(Host, EveryKindOfTankCanTakeTheField) {
    for (int type = 0; type <= static_cast<int>(RamvelTankType::AttackerNinja); ++type) {
        // Lays the tanks out in rows of seven so that no two share a tile: type 9 goes to {5, 25}.
        _host->CreateEnemyAi({3 + type % 7, 24 + type / 7}, static_cast<RamvelTankType>(type));
    }
    EXPECT_ANY_THROW(_host->CreateEnemyAi({6, 31}, RamvelTankType::None));
    // Nothing is checked after this. The test passes if the tanks can run for this long without an
    // exception.
    _host->RebootTanks(RamvelTeamId::Unknown);
    Wait(8000);
}

TEST_F(Host, TheHelpButtonWaitsForAModalPopup) {
    // The weak reference turns null when the hub leaves this state. It therefore tells whether a
    // tap on "i" got through, which must not happen while the popup is open.
    const Weak<State> hub = _host->CurrentSubState();
    Make<MakeSurePopup>("?", Callback{})->Show();
    Wait(500);
    TapLabel("i");
    EXPECT_NE(hub, nullptr);

    TapLabel("No");
    Wait(500);
    TapLabel("i");
    EXPECT_EQ(hub, nullptr);
}

TEST_F(Host, GoldClinksOnlyWhileItRollsUp) {
    const auto rollTo = [this](int gold) {
        Device().Audio().History.clear();
        // Adds the difference, which may be negative: going from 1234 to 77 adds -1157. The sound
        // history is cleared first, so the result counts this roll alone.
        Prefs::AddGoldCoins(gold - Prefs::GoldCoins());
        Triggers::Instance().TriggerUpdateGoldCoinAndTStoneDisplaying(false);
        // The new amount must not appear at once, or there would be no rolling to listen to.
        EXPECT_FALSE(Shows(std::to_string(gold)));
        Wait(2000);
        EXPECT_TRUE(Shows(std::to_string(gold)));
        return Device().Audio().TimesPlayed("Audio/snd_coin");
    };
    EXPECT_GT(rollTo(1234), 10);
    EXPECT_EQ(rollTo(77), 0);
}

}  // namespace
}  // namespace Game
