#include "data/player_prefs_model.h"

#include <algorithm>

namespace Game {
namespace {

bool Change(SecureInt& number, int value) {
    if (number.Value() == value) return false;
    number = SecureInt(value);
    return true;
}

bool Add(SecureInt& number, int amount, int max) {
    return amount != 0 &&
           Change(number, static_cast<int>(std::clamp<int64_t>(int64_t{number.Value()} + amount, 0, max)));
}

}  // namespace

PlayerPrefsModel::PlayerPrefsModel(const SaveGameModel& save)
    : _save(save.ToSecureString()),
      _goldCoins(save.goldCoins),
      _tStones(save.tStones),
      _totalScore(save.totalScore),
      _exp(save.ramvelExp),
      _castleLevelIndex(save.ramvelCastleLevelIndex),
      _currentEpisode(static_cast<int>(save.ramvelCurrentEpisode)) {}

PlayerPrefsModel PlayerPrefsModel::Create(std::string ownerId) {
    return PlayerPrefsModel(SaveGameModel::Create(std::move(ownerId)));
}

PlayerPrefsModel PlayerPrefsModel::DuplicateWith(std::string ownerId) const {
    return PlayerPrefsModel(GetSaveGameModel().DuplicateWith(std::move(ownerId)));
}

PlayerPrefsModel PlayerPrefsModel::Deserialize(std::string_view json) {
    const auto save = SaveGameModel::FromSecuredDataString(SaveEnvelope::Deserialize(json).p07);
    // A damaged entry should show now, not in the middle of the game.
    save.FinishedEpisodeMissionIndexes();
    return PlayerPrefsModel(save);
}

PlayerPrefsModel PlayerPrefsModel::FromSecuredDataString(const std::string& text) {
    return Deserialize(SecureString::FromSecuredDataString(text).Value());
}

std::string PlayerPrefsModel::ToJsonString() const {
    return SaveEnvelope{.p07 = GetSaveGameModel().ToSecuredDataString()}.ToJsonString();
}

std::string PlayerPrefsModel::ToSecuredDataString() const { return SecureString(ToJsonString()).DataString(); }

std::string PlayerPrefsModel::ToString() const {
    const SaveGameModel save = GetSaveGameModel();
    return "OwnerId[" + save.ownerId + "]\nSaveGameModel[" + save.ToJsonString() + "]";
}

SaveGameModel PlayerPrefsModel::GetSaveGameModel() const {
    SaveGameModel save = SaveGameModel::FromSecureString(_save);
    save.goldCoins = GoldCoins();
    save.tStones = TStones();
    save.totalScore = TotalScore();
    save.ramvelExp = RamvelExp();
    save.ramvelCastleLevelIndex = CastleLevelIndex();
    save.ramvelCurrentEpisode = RamvelCurrentEpisode();
    return save;
}

bool PlayerPrefsModel::AddGoldCoins(int coins) { return Add(_goldCoins, coins, MaxGoldCoins); }

bool PlayerPrefsModel::AddTStones(int tStones) { return Add(_tStones, tStones, MaxTStones); }

bool PlayerPrefsModel::AddScore(int score) { return score > 0 && Add(_totalScore, score, MaxScore); }

bool PlayerPrefsModel::AddRamvelExp(int exp) { return exp > 0 && Add(_exp, exp, MaxExp); }

bool PlayerPrefsModel::SetCastleLevelIndex(int levelIndex) {
    return levelIndex > CastleLevelIndex() && Change(_castleLevelIndex, levelIndex);
}

bool PlayerPrefsModel::SetRamvelCurrentEpisode(RamvelEpisode episode) {
    return Change(_currentEpisode, static_cast<int>(episode));
}

SaveGameModel PlayerPrefsModel::MySaveOrBlank() const {
    SaveGameModel save = GetSaveGameModel();
    return save.IsBelongToMe() ? save : SaveGameModel{};
}

template <class Edit>
bool PlayerPrefsModel::ChangeMySave(Edit change) {
    SaveGameModel save = GetSaveGameModel();
    if (!save.IsBelongToMe() || !change(save)) return false;
    *this = PlayerPrefsModel(save);
    return true;
}

FinishedMissions PlayerPrefsModel::RamvelFinishedEpisodeMissionIndexes() const {
    return MySaveOrBlank().FinishedEpisodeMissionIndexes();
}

bool PlayerPrefsModel::AddFinishedEpisodeMissionIndex(RamvelEpisode episode, int missionIndex) {
    return ChangeMySave(
        [&](SaveGameModel& save) { return save.AddFinishedEpisodeMissionIndex(episode, missionIndex); });
}

std::vector<std::string> PlayerPrefsModel::RamvelOwnedWeaponModelIdList() const {
    return MySaveOrBlank().ramvelOwnedWeaponModelIdList;
}

std::vector<RamvelOwnedWeaponModel> PlayerPrefsModel::AddRamvelOwnedWeapons(
    const std::vector<RamvelOwnedWeaponModelParams>& params) {
    std::vector<RamvelOwnedWeaponModel> weapons;
    ChangeMySave([&](SaveGameModel& save) {
        weapons = save.AddRamvelOwnedWeapons(params);
        return !weapons.empty();
    });
    return weapons;
}

bool PlayerPrefsModel::RemoveRamvelOwnedWeapons(const std::vector<std::string>& ids) {
    return ChangeMySave([&](SaveGameModel& save) {
        save.RemoveRamvelOwnedWeapons(ids);
        return true;
    });
}

std::vector<std::string> PlayerPrefsModel::RamvelOwnedVehicleModelIdList() const {
    return MySaveOrBlank().ramvelOwnedVehicleModelIdList;
}

std::vector<RamvelOwnedVehicleModel> PlayerPrefsModel::AddRamvelOwnedVehicles(const std::vector<TankDecoModel>& looks) {
    std::vector<RamvelOwnedVehicleModel> tanks;
    ChangeMySave([&](SaveGameModel& save) {
        tanks = save.AddRamvelOwnedVehicles(looks);
        return !tanks.empty();
    });
    return tanks;
}

bool PlayerPrefsModel::RemoveRamvelOwnedVehicles(const std::vector<std::string>& ids) {
    return ChangeMySave([&](SaveGameModel& save) {
        save.RemoveRamvelOwnedVehicles(ids);
        return true;
    });
}

bool PlayerPrefsModel::MergeOwnedWeapons(RamvelOwnedWeaponModel& kept, const RamvelOwnedWeaponModel& merged) {
    return ChangeMySave([&](SaveGameModel& save) { return save.MergeOwnedWeapons(kept, merged); });
}

}  // namespace Game
