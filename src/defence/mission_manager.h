#pragma once

#include <span>

#include "defence/episodes.h"

namespace Game {

/// Tells which mission comes next. The progress itself lives in the player's save.
class RamvelGameEpisodeMissionManager {
public:
    /// Must come before any mission is read. `None` raises an error, and leaves no episode selected.
    void SetEpisodeMissions(RamvelEpisode episode);
    void Clear();

    /// 0 while no episode is selected.
    int MissionCount() const { return static_cast<int>(_missions.size()); }
    /// One past the furthest that was won, so it equals the count once the episode is finished.
    int CurrentMissionIndex() const;
    /// From 1. A finished episode repeats its last mission.
    int MissionDisplayNo() const;
    const RamvelGameMissionModel& CurrentMission() const { return GetGameMission(MissionDisplayNo() - 1); }
    /// From 0. Raises `std::out_of_range` for a mission that the episode does not have.
    const RamvelGameMissionModel& GetGameMission(int missionIndex) const;

    /// Records a win of the current mission. True when that was only a replay of the last.
    bool UpdateFinishedMission();

private:
    RamvelEpisode _currentEpisode = RamvelEpisode::None;
    std::span<const RamvelGameMissionModel> _missions;
};

}  // namespace Game
