#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/owned_items.h"
#include "data/ramvel_episode.h"

namespace Game {

/// How far the player has got: by episode, the index of the furthest mission won.
using FinishedMissions = std::map<RamvelEpisode, int>;

/// A player's progress in plain form. Of owned items it has only the ids.
struct SaveGameModel : QorAbstractSerializable<SaveGameModel> {
    static SaveGameModel Create(std::string ownerId);

    std::string ownerId;
    int goldCoins = 0;
    int tStones = 0;
    int totalScore = 0;
    int64_t createTime = 0;
    int ramvelExp = 0;
    std::vector<std::string> ramvelOwnedWeaponModelIdList;
    std::vector<std::string> ramvelOwnedVehicleModelIdList;
    /// Entries such as "1_4": the episode, then the mission index.
    std::vector<std::string> ramvelFinishedEpisodeMissionIndexes;
    RamvelEpisode ramvelCurrentEpisode = RamvelEpisode::None;
    int ramvelCastleLevelIndex = 0;

    bool IsBelongToMe() const;
    SaveGameModel DuplicateWith(std::string newOwnerId) const;

    /// Raises an error for a malformed or repeated entry.
    FinishedMissions FinishedEpisodeMissionIndexes() const;
    /// False when the player has been that far already.
    bool AddFinishedEpisodeMissionIndex(RamvelEpisode episode, int missionIndex);

    // These list the new items' ids and hand back their records, for the caller to store.
    std::vector<RamvelOwnedWeaponModel> AddRamvelOwnedWeapons(const std::vector<RamvelOwnedWeaponModelParams>& params);
    std::vector<RamvelOwnedVehicleModel> AddRamvelOwnedVehicles(const std::vector<TankDecoModel>& looks);
    void RemoveRamvelOwnedWeapons(const std::vector<std::string>& ids);
    void RemoveRamvelOwnedVehicles(const std::vector<std::string>& ids);
    /// `kept` takes over the charges of `merged`, which leaves the list. False unless they are two owned weapons.
    bool MergeOwnedWeapons(RamvelOwnedWeaponModel& kept, const RamvelOwnedWeaponModel& merged);

    std::string ToString() const;
    bool operator==(const SaveGameModel&) const = default;
};

}  // namespace Game
