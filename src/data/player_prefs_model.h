#pragma once

#include <string>

#include "data/save_game_model.h"

namespace Game {

/// What is stored of a player's progress, itself enciphered once more.
struct SaveEnvelope : QorAbstractSerializable<SaveEnvelope> {
    /// The secured data string of a `SaveGameModel`.
    std::string p07;
};

/// A player's progress as the running game holds it: enciphered, with the numbers that change often beside it as secure
/// ints, which cost no deciphering.
class PlayerPrefsModel {
public:
    static constexpr int MaxGoldCoins = 99'999'999;
    static constexpr int MaxTStones = 99'999'999;
    static constexpr int MaxScore = 999'999'999;
    static constexpr int MaxExp = 999'999'999;

    explicit PlayerPrefsModel(const SaveGameModel& save);
    static PlayerPrefsModel Create(std::string ownerId);

    // Both read a `SaveEnvelope`, and raise an error when anything in it is damaged.
    static PlayerPrefsModel Deserialize(std::string_view json);
    static PlayerPrefsModel FromSecuredDataString(const std::string& text);
    // With new salts every time.
    std::string ToJsonString() const;
    std::string ToSecuredDataString() const;
    std::string ToString() const;

    /// A copy, with the numbers up to date.
    SaveGameModel GetSaveGameModel() const;

    std::string OwnerId() const { return GetSaveGameModel().ownerId; }
    void SetOwnerId(std::string ownerId) { *this = DuplicateWith(std::move(ownerId)); }
    bool IsBelongToMe() const { return GetSaveGameModel().IsBelongToMe(); }
    PlayerPrefsModel DuplicateWith(std::string ownerId) const;
    bool operator==(const PlayerPrefsModel& other) const { return GetSaveGameModel() == other.GetSaveGameModel(); }

    int GoldCoins() const { return _goldCoins.Value(); }
    int TStones() const { return _tStones.Value(); }
    int TotalScore() const { return _totalScore.Value(); }
    int RamvelExp() const { return _exp.Value(); }
    int CastleLevelIndex() const { return _castleLevelIndex.Value(); }
    RamvelEpisode RamvelCurrentEpisode() const { return static_cast<RamvelEpisode>(_currentEpisode.Value()); }

    // Each answers whether the value has changed.
    bool AddGoldCoins(int coins);
    bool AddTStones(int tStones);
    bool AddScore(int score);
    bool AddRamvelExp(int exp);
    bool SetCastleLevelIndex(int levelIndex);
    bool SetRamvelCurrentEpisode(RamvelEpisode episode);

    // The lists of a save that is somebody else's read as empty, and refuse every change.
    std::vector<std::string> RamvelOwnedWeaponModelIdList() const;
    std::vector<std::string> RamvelOwnedVehicleModelIdList() const;
    FinishedMissions RamvelFinishedEpisodeMissionIndexes() const;
    bool AddFinishedEpisodeMissionIndex(RamvelEpisode episode, int missionIndex);
    std::vector<RamvelOwnedWeaponModel> AddRamvelOwnedWeapons(const std::vector<RamvelOwnedWeaponModelParams>& params);
    std::vector<RamvelOwnedVehicleModel> AddRamvelOwnedVehicles(const std::vector<TankDecoModel>& looks);
    bool RemoveRamvelOwnedWeapons(const std::vector<std::string>& ids);
    bool RemoveRamvelOwnedVehicles(const std::vector<std::string>& ids);
    bool MergeOwnedWeapons(RamvelOwnedWeaponModel& kept, const RamvelOwnedWeaponModel& merged);

private:
    SaveGameModel MySaveOrBlank() const;
    /// Keeps what `change` makes of the save if it answers true.
    template <class Edit>
    bool ChangeMySave(Edit change);

    SecureString _save;
    SecureInt _goldCoins;
    SecureInt _tStones;
    SecureInt _totalScore;
    SecureInt _exp;
    SecureInt _castleLevelIndex;
    SecureInt _currentEpisode;
};

}  // namespace Game
