#include "data/save_game_model.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "data/player_prefs_manager.h"
#include "data/progress_formulas.h"
#include "framework/list_utils.h"
#include "framework/qor_log.h"
#include "framework/time_utils.h"

namespace Game {
namespace {

std::pair<RamvelEpisode, int> ParseFinishedMission(const std::string& entry) {
    const char* const end = entry.data() + entry.size();
    int episode = 0;
    int missionIndex = 0;
    const auto first = std::from_chars(entry.data(), end, episode);
    if (first.ec == std::errc{} && first.ptr != end && *first.ptr == '_') {
        const auto second = std::from_chars(first.ptr + 1, end, missionIndex);
        if (second.ec == std::errc{} && second.ptr == end) return {static_cast<RamvelEpisode>(episode), missionIndex};
    }
    throw QorLog::Error("SaveGameModel", "malformed finished mission: " + entry);
}

/// A game that is replayed from a seed draws the same ids again, and a new item must not replace an old one.
template <class Create>
auto CreateListed(std::vector<std::string>& ids, Create create) {
    auto item = create();
    while (!ListUtils::AddUnique(ids, item.id)) item = create();
    return item;
}

std::string InParentheses(const std::vector<std::string>& entries, std::string_view label = {}) {
    std::string text;
    for (const std::string& entry : entries) text += fmt::format("({}{})", label, entry);
    return text;
}

std::vector<std::string> Sorted(std::vector<std::string> ids) {
    std::ranges::sort(ids);
    return ids;
}

}  // namespace

SaveGameModel SaveGameModel::Create(std::string ownerId) {
    return {.ownerId = std::move(ownerId),
            .createTime = TimeUtils::NowMilliseconds(),
            .ramvelExp = RamvelPlayerRankManager::CalcRankExp(RamvelPlayerRankManager::MinRank)};
}

bool SaveGameModel::IsBelongToMe() const { return ownerId == PlayerPrefsManager::SaveId(); }

SaveGameModel SaveGameModel::DuplicateWith(std::string newOwnerId) const {
    SaveGameModel copy = *this;
    copy.ownerId = std::move(newOwnerId);
    return copy;
}

FinishedMissions SaveGameModel::FinishedEpisodeMissionIndexes() const {
    FinishedMissions finished;
    for (const std::string& entry : ramvelFinishedEpisodeMissionIndexes)
        if (!finished.insert(ParseFinishedMission(entry)).second)
            throw QorLog::Error("SaveGameModel", "repeated episode: " + entry);
    return finished;
}

bool SaveGameModel::AddFinishedEpisodeMissionIndex(RamvelEpisode episode, int missionIndex) {
    const std::string newEntry = fmt::format("{}_{}", static_cast<int>(episode), missionIndex);
    for (std::string& entry : ramvelFinishedEpisodeMissionIndexes) {
        const auto [entryEpisode, highestIndex] = ParseFinishedMission(entry);
        if (entryEpisode != episode) continue;
        if (highestIndex >= missionIndex) return false;
        entry = newEntry;
        return true;
    }
    ramvelFinishedEpisodeMissionIndexes.push_back(newEntry);
    return true;
}

std::vector<RamvelOwnedWeaponModel> SaveGameModel::AddRamvelOwnedWeapons(
    const std::vector<RamvelOwnedWeaponModelParams>& params) {
    std::vector<RamvelOwnedWeaponModel> weapons;
    weapons.reserve(params.size());
    for (const auto& weapon : params)
        weapons.push_back(
            CreateListed(ramvelOwnedWeaponModelIdList, [&] { return RamvelOwnedWeaponModel::FromParams(weapon); }));
    return weapons;
}

std::vector<RamvelOwnedVehicleModel> SaveGameModel::AddRamvelOwnedVehicles(const std::vector<TankDecoModel>& looks) {
    std::vector<RamvelOwnedVehicleModel> tanks;
    tanks.reserve(looks.size());
    for (const auto& look : looks)
        tanks.push_back(
            CreateListed(ramvelOwnedVehicleModelIdList, [&] { return RamvelOwnedVehicleModel::Create(look, false); }));
    return tanks;
}

void SaveGameModel::RemoveRamvelOwnedWeapons(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) ListUtils::Remove(ramvelOwnedWeaponModelIdList, id);
}

void SaveGameModel::RemoveRamvelOwnedVehicles(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) ListUtils::Remove(ramvelOwnedVehicleModelIdList, id);
}

bool SaveGameModel::MergeOwnedWeapons(RamvelOwnedWeaponModel& kept, const RamvelOwnedWeaponModel& merged) {
    if (kept.id == merged.id || !ListUtils::Contains(ramvelOwnedWeaponModelIdList, kept.id)) return false;
    if (!ListUtils::Remove(ramvelOwnedWeaponModelIdList, merged.id)) return false;
    kept.canFillEnCount += merged.canFillEnCount;
    return true;
}

std::string SaveGameModel::ToString() const {
    return fmt::format(
        "OwnerId[{}]\nGoldCoins[{}]\nTStones[{}]\nCreateTime[{}]\nTotalScore[{}]\n"
        "RamvelOwnedWeaponModelIds[{}]\nRamvelOwnedVehicleModelIds[{}]\nFinishedEpisodeMissionIndexes[{}]",
        ownerId, goldCoins, tStones, createTime, totalScore,
        InParentheses(Sorted(ramvelOwnedWeaponModelIdList), "WeaponModelId:"),
        InParentheses(Sorted(ramvelOwnedVehicleModelIdList), "VehicleModelId:"),
        InParentheses(ramvelFinishedEpisodeMissionIndexes));
}

}  // namespace Game
