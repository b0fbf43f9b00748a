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

    /// Reads a `SaveEnvelope`. Raises an error when anything in it is damaged.
    static PlayerPrefsModel FromSecuredDataString(const std::string& text);
    /// With new salts every time.
    std::string ToSecuredDataString() const;

    /// A copy, with the numbers up to date.
    SaveGameModel GetSaveGameModel() const;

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

private:
    SecureString _save;
    SecureInt _goldCoins;
    SecureInt _tStones;
    SecureInt _totalScore;
    SecureInt _exp;
    SecureInt _castleLevelIndex;
    SecureInt _currentEpisode;
};

}  // namespace Game
