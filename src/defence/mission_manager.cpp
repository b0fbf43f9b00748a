#include "defence/mission_manager.h"

#include <algorithm>

#include "data/player_prefs_manager.h"

namespace Game {

void RamvelGameEpisodeMissionManager::SetEpisodeMissions(RamvelEpisode episode) {
    _currentEpisode = episode;
    PlayerPrefsManager::SetRamvelCurrentEpisode(episode);
}

int RamvelGameEpisodeMissionManager::MissionCount() const {
    return static_cast<int>(MissionsOf(_currentEpisode).size());
}

int RamvelGameEpisodeMissionManager::CurrentMissionIndex() const {
    const auto finished = PlayerPrefsManager::RamvelFinishedEpisodeMissionIndexes();
    const auto furthest = finished.find(_currentEpisode);
    return furthest == finished.end() ? 0 : std::clamp(furthest->second, -1, MissionCount() - 1) + 1;
}

int RamvelGameEpisodeMissionManager::MissionDisplayNo() const {
    return std::min(CurrentMissionIndex() + 1, MissionCount());
}

const RamvelGameMissionModel& RamvelGameEpisodeMissionManager::CurrentMission() const {
    return MissionsOf(_currentEpisode)[MissionDisplayNo() - 1];
}

bool RamvelGameEpisodeMissionManager::UpdateFinishedMission() {
    const int index = CurrentMissionIndex();
    if (index >= MissionCount()) return true;
    PlayerPrefsManager::AddFinishedEpisodeMissionIndexes(_currentEpisode, index);
    return false;
}

}  // namespace Game
