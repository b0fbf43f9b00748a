#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/game_result.h"
#include "data/player_prefs_model.h"
#include "framework/i18n.h"

namespace Game {

/// The one way to the preference store.
///
/// Progress (numbers, id lists, finished missions) needs a login and stays in memory until `Save`. Item records, tiles,
/// settings and tutorial flags are written at once. A stored value that is damaged is set aside and counts as missing.
class PlayerPrefsManager : public Singleton<PlayerPrefsManager> {
public:
    /// The account's id, or the device's for a guest and before the login.
    static std::string SaveId();

    /// Writes the progress if it has changed. The callback is told why not, otherwise.
    static bool Save(const std::function<void(GameResult)>& onRefused = {});
    /// Writes the progress as it will be after a change that is promised but not yet made. Memory stays as it is.
    static void SaveAhead(const std::function<void(PlayerPrefsModel&)>& change);

    static int GoldCoins() { return Model().GoldCoins(); }
    static int TStones() { return Model().TStones(); }
    static int TotalScore() { return Model().TotalScore(); }
    static int RamvelExp() { return Model().RamvelExp(); }
    // True when the value has changed. A negative amount of a currency pays; score and experience only grow.
    static bool AddGoldCoins(int coins) { return MarkDirtyIf(Model().AddGoldCoins(coins)); }
    static bool AddTStones(int tStones) { return MarkDirtyIf(Model().AddTStones(tStones)); }
    static bool AddScore(int score) { return MarkDirtyIf(Model().AddScore(score)); }
    static bool AddRamvelExp(int exp) { return MarkDirtyIf(Model().AddRamvelExp(exp)); }

    static int CastleLevelIndex() { return Model().CastleLevelIndex(); }
    /// The level never goes down.
    static void SetCastleLevelIndex(int levelIndex) { MarkDirtyIf(Model().SetCastleLevelIndex(levelIndex)); }
    static RamvelEpisode RamvelCurrentEpisode() { return Model().RamvelCurrentEpisode(); }
    static void SetRamvelCurrentEpisode(RamvelEpisode episode) {
        MarkDirtyIf(Model().SetRamvelCurrentEpisode(episode));
    }

    // The lists and the item records are deciphered on every call: not for use in every frame.
    static FinishedMissions RamvelFinishedEpisodeMissionIndexes();
    /// False when the player has been that far already.
    static bool AddFinishedEpisodeMissionIndexes(RamvelEpisode episode, int missionIndex);

    static std::vector<std::string> RamvelOwnedWeaponModelIdList();
    static std::vector<std::string> RamvelOwnedVehicleModelIdList();
    /// From `RamvelOwnedWeaponModelParams::CreateSecStr`; answers the new ids.
    static std::vector<std::string> AddRamvelOwnedWeapons(const std::vector<SecureString>& params);
    /// From `TankDecoModel::ToSecureString`; answers the new ids.
    static std::vector<std::string> AddRamvelOwnedVehicles(const std::vector<SecureString>& looks);
    static void RemoveRamvelOwnedWeapons(const std::vector<std::string>& ids);
    static void RemoveRamvelOwnedVehicles(const std::vector<std::string>& ids);
    /// The kept weapon with the charges of both; nothing unless they are two owned weapons.
    static std::optional<RamvelOwnedWeaponModel> MergeOwnedWeapons(const std::string& keptId,
                                                                   const std::string& mergedId);

    // A listed id may have no record, when the game ended between a merge and the next `Save`.
    static std::optional<RamvelOwnedWeaponModel> GetRamvelOwnedWeaponModel(const std::string& id);
    static std::optional<RamvelOwnedVehicleModel> GetRamvelOwnedVehicleModel(const std::string& id);
    static std::optional<RamvelLocModel> GetRamvelLocModel(const std::string& id);

    // These need a loaded map. Placing fails on a tile that is not for the item's kind, and for an item that is not
    // owned, whose records it then deletes.
    static bool SetRamvelOwnedWeaponLoc(const std::string& id, Vector2Int tile);
    static bool SetRamvelOwnedVehicleLoc(const std::string& id, Vector2Int tile);
    /// The empty ones, in the map's order.
    static std::vector<Vector2Int> GetAvailableGarageLocs();

    /// Always one of the three that have texts; the device's until one is chosen.
    static AvailableLanguage Language();
    /// Also switches the texts.
    static void SetLanguage(AvailableLanguage language);
    static bool IsSpeakerOn();
    static void SetSpeakerOn(bool isOn);
    static bool IsKeyboardOn();
    static void SetKeyboardOn(bool isOn);

    static bool IsPlayGameTutorialFinished() { return Tutorial().PlayGame; }
    static bool IsStoreTutorialFinished() { return Tutorial().ScrollStore; }
    static bool IsGarageTutorialFinished() { return Tutorial().GarageEdit; }
    static bool IsFinishedNotifyDisplayed() { return Tutorial().FinishedNotify; }
    static bool IsAllTutorialsFinished() { return Tutorial().AllFinished(); }
    // There is no way back.
    static void SetPlayGameTutorialFinished() { SetTutorialFlag(&RamvelTutorialModel::PlayGame); }
    static void SetStoreTutorialFinished() { SetTutorialFlag(&RamvelTutorialModel::ScrollStore); }
    static void SetGarageTutorialFinished() { SetTutorialFlag(&RamvelTutorialModel::GarageEdit); }
    static void SetFinishedNotifyDisplayed() { SetTutorialFlag(&RamvelTutorialModel::FinishedNotify); }

private:
    // It owns the instance, and only a login may reload the progress.
    friend class AccountManager;

    PlayerPrefsManager() = default;
    void Reset();

    static PlayerPrefsModel& Model();
    static bool MarkDirtyIf(bool hasChanged);
    static RamvelTutorialModel Tutorial();
    static void SetTutorialFlag(bool RamvelTutorialModel::*flag);

    std::optional<PlayerPrefsModel> _model;
    bool _isDataDirty = false;
};

}  // namespace Game
