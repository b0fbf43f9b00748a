/*
 * Works out the current mission from the furthest win in the player's save, so that no second
 * counter can drift from it. SetEpisodeMissions picks the episode, the getters read the save
 * afresh on each call, and UpdateFinishedMission writes the win that moves them on.
 */
#include "defence/mission_manager.h"

#include <algorithm>
#include <stdexcept>

#include "data/player_prefs_manager.h"

namespace Game {

void RamvelGameEpisodeMissionManager::SetEpisodeMissions(RamvelEpisode episode) {
    Clear();
    // Runs before the episode is stored or saved, so a failed lookup leaves the save as it was.
    _missions = MissionsOf(episode);
    _currentEpisode = episode;
    PlayerPrefsManager::SetRamvelCurrentEpisode(episode);
}

void RamvelGameEpisodeMissionManager::Clear() { *this = {}; }

int RamvelGameEpisodeMissionManager::CurrentMissionIndex() const {
    const auto finished = PlayerPrefsManager::RamvelFinishedEpisodeMissionIndexes();
    const auto furthest = finished.find(_currentEpisode);
    // With 5 missions, a saved 1 gives 2, and a saved 4 or 9 gives 5. Without missions the result
    // is 0.
    return furthest == finished.end() ? 0 : std::clamp(furthest->second, -1, MissionCount() - 1) + 1;
}

int RamvelGameEpisodeMissionManager::MissionDisplayNo() const {
    return std::min(CurrentMissionIndex() + 1, MissionCount());
}

const RamvelGameMissionModel& RamvelGameEpisodeMissionManager::GetGameMission(int missionIndex) const {
    if (missionIndex < 0 || missionIndex >= MissionCount()) throw std::out_of_range("GetGameMission: no such mission");
    return _missions[missionIndex];
}

bool RamvelGameEpisodeMissionManager::UpdateFinishedMission() {
    const int index = CurrentMissionIndex();
    if (index >= MissionCount()) return true;
    PlayerPrefsManager::AddFinishedEpisodeMissionIndexes(_currentEpisode, index);
    return false;
}

}  // namespace Game
