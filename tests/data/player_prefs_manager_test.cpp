/*
 * Checks what survives of a player's progress when it passes through the preference store and
 * back. The tests change data through the static PlayerPrefsManager, call Restart to drop what is
 * held in memory, and read again; some also read or overwrite the store directly. Coins and the
 * lists of owned items wait for Save, while item records, their tiles, settings and finished
 * tutorials reach the store at once. The fixture has to build its account manager and yard before
 * its constructor makes the first Restart.
 */
#include "data/player_prefs_manager.h"

#include <climits>

#include "data/account_manager.h"
#include "data/placement_tiles.h"
#include "data/progress_formulas.h"
#include "platform/preference_store.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Prefs = PlayerPrefsManager;
using Ids = std::vector<std::string>;
using Tiles = std::vector<Vector2Int>;

constexpr Vector2Int DefenseTile{1, 9};
constexpr Vector2Int WeaponTile{1, 7};

// Four garage tiles are enough to show gaps: with {0, 0} and {2, 0} taken, the free ones are {1,
// 0} and {3, 0}.
struct SmallYard final : PlacementTiles {
    Tiles Defense{DefenseTile}, Weapon{WeaponTile}, Garage{{0, 0}, {1, 0}, {2, 0}, {3, 0}};

    const Tiles& DefenseLocations() const override { return Defense; }
    const Tiles& WeaponLocations() const override { return Weapon; }
    const Tiles& GarageLocations() const override { return Garage; }
};

class SavedData : public EngineTest {
protected:
    // Members are built before this body runs, so the account manager and the yard already exist
    // when Restart is called.
    SavedData() { Restart(); }

    /// A login forgets everything that is not in the store.
    static void Restart() { AccountManager::SetMeToDefault(); }

    // Returns the id of the new weapon. If nothing was added, at(0) throws, so a test stops here
    // instead of going on with an empty id.
    static std::string AddWeapon(int charges = 1) {
        return Prefs::AddRamvelOwnedWeapons({RamvelOwnedWeaponModelParams::CreateSecStr("Laser", charges, false)})
            .at(0);
    }
    static std::string AddTank() {
        return Prefs::AddRamvelOwnedVehicles({TankDecoModel{.eye = "angry"}.ToSecureString()}).at(0);
    }

    IPreferenceStore& Store() { return Device().Preferences(); }
    // Records that exist once per device end in the device's name. Item records end in the item's
    // id instead, so tests build those keys by hand.
    std::string Key(const std::string& prefix) { return prefix + Device().Host().Device; }

private:
    AccountManager _accounts;
    SmallYard _yard;
};

TEST_F(SavedData, ProgressSurvivesARestartOnceItIsSaved) {
    // A new player starts with 4 experience points, so the 700 added below make 704. Rank 10
    // begins at 663, which leaves the difference of 41 expected at the end.
    EXPECT_EQ(Prefs::RamvelExp(), 4);
    EXPECT_EQ(Prefs::RamvelCurrentEpisode(), RamvelEpisode::None);
    EXPECT_TRUE(Prefs::Save()) << "a new player";
    EXPECT_FALSE(Prefs::Save()) << "nothing has changed";

    Prefs::AddGoldCoins(120);
    Prefs::AddTStones(7);
    Prefs::AddScore(900);
    Prefs::AddRamvelExp(700);
    Prefs::SetCastleLevelIndex(19);
    Prefs::SetRamvelCurrentEpisode(RamvelEpisode::AdvanceValley);
    const std::string tank = AddTank();
    EXPECT_TRUE(Prefs::Save());
    // Comes after the Save, so the restart must drop it: 120 coins are expected, not 125.
    Prefs::AddGoldCoins(5);
    Restart();

    EXPECT_EQ(Prefs::GoldCoins(), 120);
    EXPECT_EQ(Prefs::TStones(), 7);
    EXPECT_EQ(Prefs::TotalScore(), 900);
    EXPECT_EQ(Prefs::RamvelCurrentEpisode(), RamvelEpisode::AdvanceValley);
    EXPECT_EQ(Prefs::RamvelOwnedVehicleModelIdList(), Ids{tank});
    EXPECT_EQ(Prefs::GetRamvelOwnedVehicleModel(tank).value().tankDecoModel.eye, "angry");
    EXPECT_FALSE(RamvelCastleLevelManager::IsAbleToUpgrade());
    EXPECT_EQ(RamvelPlayerRankManager::CurrentRank(), 10);
    EXPECT_EQ(RamvelPlayerRankManager::ToPervExpDiff(), 704 - 663);
}

// Each row pairs an adder with its getter. The adder returns whether the value changed: INT_MAX on
// top of 3 is cut to the maximum and gives true, one more gives false. A huge negative amount
// empties the two currencies but leaves score and experience alone, as those never go down.
TEST_F(SavedData, NumbersStayWithinTheirLimits) {
    const struct {
        bool (*Add)(int);
        int (*Value)();
        int Max, AfterPayingAll;
    } cases[] = {{Prefs::AddGoldCoins, Prefs::GoldCoins, 99'999'999, 0},
                 {Prefs::AddTStones, Prefs::TStones, 99'999'999, 0},
                 {Prefs::AddScore, Prefs::TotalScore, 999'999'999, 999'999'999},
                 {Prefs::AddRamvelExp, Prefs::RamvelExp, 999'999'999, 999'999'999}};
    for (const auto& [add, value, max, afterPayingAll] : cases) {
        add(3);
        EXPECT_TRUE(add(INT_MAX));
        EXPECT_EQ(value(), max);
        EXPECT_FALSE(add(1));
        add(INT_MIN);
        EXPECT_EQ(value(), afterPayingAll);
    }
    // The castle level does not go down either, so setting 2 after 4 leaves 4.
    Prefs::SetCastleLevelIndex(4);
    Prefs::SetCastleLevelIndex(2);
    EXPECT_EQ(Prefs::CastleLevelIndex(), 4);
}

TEST_F(SavedData, OnlyTheHighestFinishedMissionOfAnEpisodeIsKept) {
    using enum RamvelEpisode;
    EXPECT_TRUE(Prefs::AddFinishedEpisodeMissionIndexes(AdvanceValley, 4));
    EXPECT_TRUE(Prefs::AddFinishedEpisodeMissionIndexes(Tutorial, 0));
    // Repeating mission 4 changes nothing and returns false, while mission 10 replaces it, so the
    // episode still has a single entry.
    EXPECT_FALSE(Prefs::AddFinishedEpisodeMissionIndexes(AdvanceValley, 4));
    EXPECT_TRUE(Prefs::AddFinishedEpisodeMissionIndexes(AdvanceValley, 10));
    EXPECT_EQ(Prefs::RamvelFinishedEpisodeMissionIndexes(), (FinishedMissions{{Tutorial, 0}, {AdvanceValley, 10}}));

    Prefs::Save();
    // The stored text is wrapped twice: decoding it gives a JSON envelope, whose p07 member is
    // again a secured string that holds the save itself. Each finished mission is kept as episode
    // number, underscore and mission index, so AdvanceValley with 10 becomes "1_10".
    const std::string envelope = SecureString::FromSecuredDataString(Store().GetString(Key("_ppmp_")).value()).Value();
    ASSERT_TRUE(envelope.starts_with(R"({"p07":")"));
    const auto stored = SaveGameModel::FromSecuredDataString(SaveEnvelope::Deserialize(envelope).p07);
    EXPECT_EQ(stored.ramvelFinishedEpisodeMissionIndexes, (Ids{"1_10", "0_0"}));
}

TEST_F(SavedData, ItemsStandOnlyOnTilesOfTheirKindOrInTheGarage) {
    const std::string tank = AddTank(), weapon = AddWeapon();
    EXPECT_FALSE(Prefs::SetRamvelOwnedVehicleLoc(tank, WeaponTile));
    EXPECT_FALSE(Prefs::SetRamvelOwnedWeaponLoc(weapon, DefenseTile));
    // A refused placement must leave no location behind, not even a default one.
    EXPECT_EQ(Prefs::GetRamvelLocModel(tank), std::nullopt);

    EXPECT_TRUE(Prefs::SetRamvelOwnedVehicleLoc(tank, {2, 0}));
    EXPECT_TRUE(Prefs::SetRamvelOwnedWeaponLoc(weapon, {0, 0}));
    EXPECT_EQ(Prefs::GetAvailableGarageLocs(), (Tiles{{1, 0}, {3, 0}}));
    EXPECT_TRUE(Prefs::SetRamvelOwnedVehicleLoc(tank, DefenseTile));
    // The location type follows from the tile: the tank has moved to a defence tile and counts as
    // equipped, while the weapon still stands on a garage tile.
    EXPECT_EQ(Prefs::GetRamvelLocModel(tank).value().LocType(), RamvelLocType::Equipped);
    EXPECT_EQ(Prefs::GetRamvelLocModel(weapon).value().LocType(), RamvelLocType::Garaged);

    Prefs::RemoveRamvelOwnedVehicles({tank});
    EXPECT_EQ(Prefs::RamvelOwnedVehicleModelIdList(), Ids{});
    EXPECT_EQ(Store().GetString("_rvp_" + tank), std::nullopt);

    // The weapon was added without a Save. After the restart its location record is still in the
    // store, but its id is missing from the owned list, so placing it is refused and the leftover
    // location is deleted.
    Restart();
    EXPECT_TRUE(Store().GetString("_ralmp_" + weapon));
    EXPECT_FALSE(Prefs::SetRamvelOwnedWeaponLoc(weapon, WeaponTile)) << "it was never saved as owned";
    EXPECT_EQ(Store().GetString("_ralmp_" + weapon), std::nullopt);
}

TEST_F(SavedData, AMergeNeitherLosesNorDoublesACharge) {
    const std::string kept = AddWeapon(2), merged = AddWeapon(3);
    // Puts both ids into the stored list, so that the restart below does not simply forget the
    // weapons.
    Prefs::Save();
    EXPECT_EQ(Prefs::MergeOwnedWeapons(kept, kept), std::nullopt);
    EXPECT_EQ(Prefs::MergeOwnedWeapons(kept, "wep_unknown"), std::nullopt);
    EXPECT_EQ(Prefs::MergeOwnedWeapons(kept, merged).value().canFillEnCount, 5);
    EXPECT_EQ(Prefs::RamvelOwnedWeaponModelIdList(), Ids{kept});

    // No Save follows the merge, so this shows that the merge stores its own result. Merging again
    // must find nothing to take: the charges stay at 2 + 3 = 5 and do not become 8.
    Restart();
    EXPECT_EQ(Prefs::MergeOwnedWeapons(kept, merged), std::nullopt);
    EXPECT_EQ(Prefs::GetRamvelOwnedWeaponModel(kept).value().canFillEnCount, 5);
}

TEST_F(SavedData, ReplayedRandomNumbersDoNotReplaceAnItem) {
    const Random dice = Device().Dice();
    const std::string first = AddWeapon();
    // Puts the generator back to where it was before the first weapon, so the same numbers are
    // drawn again. The new id must still differ, or the second weapon would take over the record
    // of the first.
    Device().Dice() = dice;
    EXPECT_NE(AddWeapon(), first);
}

TEST_F(SavedData, CopiedRecordsAreNotAccepted) {
    const std::string weak = AddWeapon(1), strong = AddWeapon(9);
    // The record is intact but was written for another id, so it must not load under this one;
    // otherwise one good weapon could be copied over the others.
    Store().SetString("_rwp_" + weak, Store().GetString("_rwp_" + strong).value());
    EXPECT_EQ(Prefs::GetRamvelOwnedWeaponModel(weak), std::nullopt);

    // This save is well formed, but its owner is not the current player, so its 500 coins are
    // ignored.
    Store().SetString(Key("_ppmp_"), PlayerPrefsModel({.ownerId = "rich", .goldCoins = 500}).ToSecuredDataString());
    Restart();
    EXPECT_EQ(Prefs::GoldCoins(), 0);
}

// With a foreign owner the item lists read as empty and refuse changes, while coins can still be
// added. Nothing is lost meanwhile: once the owner id is set to the player's own, the weapon "w"
// and the 5 coins are both there.
TEST_F(SavedData, SomebodyElsesListsAreClosedUntilTheSaveChangesHands) {
    PlayerPrefsModel model({.ownerId = "other", .ramvelOwnedWeaponModelIdList = {"w"}});
    EXPECT_TRUE(model.AddGoldCoins(5));
    EXPECT_EQ(model.RamvelOwnedWeaponModelIdList(), Ids{});
    EXPECT_FALSE(model.RemoveRamvelOwnedWeapons({"w"}));
    EXPECT_TRUE(model.AddRamvelOwnedVehicles({TankDecoModel{}}).empty());

    model.SetOwnerId(Prefs::SaveId());
    EXPECT_EQ(model.RamvelOwnedWeaponModelIdList(), Ids{"w"});
    EXPECT_EQ(model.GoldCoins(), 5);
}

TEST_F(SavedData, DamagedValuesAreSetAsideForGoodAndCountAsMissing) {
    // Builds a correctly secured save with the right owner and 9 coins, in which just the mission
    // entries may be bad: "1_" has no index, and "1_2" with "1_3" names one episode twice. Reading
    // 0 coins then proves that the whole save is refused, not merely the entry.
    const auto withMissions = [&](Ids entries) {
        const SaveGameModel save{
            .ownerId = Prefs::SaveId(), .goldCoins = 9, .ramvelFinishedEpisodeMissionIndexes = entries};
        return PlayerPrefsModel(save).ToSecuredDataString();
    };
    const std::string damaged[] = {"rubbish", SecureString("{}").DataString(), withMissions({"1_"}),
                                   withMissions({"1_2", "1_3"})};
    testing::internal::CaptureStderr();
    for (const std::string& text : damaged) {
        Store().SetString(Key("_ppmp_"), text);
        Restart();
        EXPECT_EQ(Prefs::GoldCoins(), 0);
        EXPECT_TRUE(Prefs::Save());
    }
    for (const std::string& key : {Key("_tp_"), std::string("_rwp_x"), std::string("_ralmp_x")})
        Store().SetString(key, "{");
    EXPECT_FALSE(Prefs::IsStoreTutorialFinished());
    // Reads the same damaged tutorial record a second time, which must not report it again.
    EXPECT_FALSE(Prefs::IsAllTutorialsFinished());
    EXPECT_EQ(Prefs::GetRamvelOwnedWeaponModel("x"), std::nullopt);
    EXPECT_EQ(Prefs::GetRamvelLocModel("x"), std::nullopt);
    // A number stored where text is expected counts as damaged too.
    Store().SetInt("_rvp_x", 7);
    EXPECT_EQ(Prefs::GetRamvelOwnedVehicleModel("x"), std::nullopt);
    const std::string said = testing::internal::GetCapturedStderr();

    // Four saves, the tutorial record, a weapon, a location and a vehicle make eight reports. The
    // damaged saves are kept word for word under numbered keys, from "_damaged1" to "_damaged4".
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 8) << "a line for each value:\n" << said;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Store().GetString("_damaged" + std::to_string(i + 1) + Key("_ppmp_")), damaged[i]);
}

TEST_F(SavedData, SettingsAndLessonsLastWithoutASave) {
    EXPECT_TRUE(Prefs::IsSpeakerOn());
    Prefs::SetSpeakerOn(false);
    Prefs::SetLanguage(AvailableLanguage::ZhCn);
    Prefs::SetStoreTutorialFinished();
    // Changes the language in memory without going through the preferences, so the ZhCn seen after
    // the restart can only come from the store.
    I18N::Instance().SetLanguage(AvailableLanguage::EnUs);
    Restart();

    EXPECT_EQ(I18N::Instance().Language(), AvailableLanguage::ZhCn);
    EXPECT_EQ(Store().GetInt(Key("_sp_")), 0);
    EXPECT_EQ(Store().GetString(Key("_tp_")),
              R"({"PlayGame":false,"ScrollStore":true,"GarageEdit":false,"FinishedNotify":false})");
}

TEST_F(SavedData, AStoredLanguageAlwaysReadsAsOneWithTexts) {
    using enum AvailableLanguage;
    Device().Host().Language = SystemLanguage::ChineseTraditional;
    const std::pair<int, AvailableLanguage> cases[] = {{-1, ZhTw}, {5, ZhTw}, {0, EnUs},
                                                       {2, ZhCn},  {3, EnUs}, {99, EnUs}};
    // There is no restart between the cases, so Language has to look at the stored number on each
    // call.
    for (const auto& [stored, language] : cases) {
        Store().SetInt(Key("_lp_"), stored);
        EXPECT_EQ(Prefs::Language(), language) << stored;
    }
}

}  // namespace
}  // namespace Game
