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

PlayerPrefsModel PlayerPrefsModel::FromSecuredDataString(const std::string& text) {
    const auto save = SaveGameModel::FromSecuredDataString(SaveEnvelope::FromSecuredDataString(text).p07);
    // A damaged entry should show now, not in the middle of the game.
    save.FinishedEpisodeMissionIndexes();
    return PlayerPrefsModel(save);
}

std::string PlayerPrefsModel::ToSecuredDataString() const {
    return SaveEnvelope{.p07 = GetSaveGameModel().ToSecuredDataString()}.ToSecuredDataString();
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

}  // namespace Game
