#pragma once

#include "defence/episodes.h"

namespace Game {

/// Tells which mission comes next. The progress itself lives in the player's save.
class RamvelGameEpisodeMissionManager {
public:
    /// Must come before any mission is read.
    void SetEpisodeMissions(RamvelEpisode episode);

    int MissionCount() const;
    /// One past the furthest that was won, so it equals the count once the episode is finished.
    int CurrentMissionIndex() const;
    /// From 1. A finished episode repeats its last mission.
    int MissionDisplayNo() const;
    const RamvelGameMissionModel& CurrentMission() const;

    /// Records a win of the current mission. True when that was only a replay of the last.
    bool UpdateFinishedMission();

private:
    RamvelEpisode _currentEpisode = RamvelEpisode::None;
};

}  // namespace Game
