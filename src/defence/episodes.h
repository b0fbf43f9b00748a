#pragma once

#include <vector>

#include "data/ramvel_episode.h"
#include "data/ramvel_tank_type.h"

namespace Game {

/// Tanks that enter the map together.
struct WaveModel {
    std::vector<RamvelTankType> TankTypes;

    bool operator==(const WaveModel&) const = default;
};

struct RamvelGameMissionModel {
    std::vector<WaveModel> Waves;

    bool operator==(const RamvelGameMissionModel&) const = default;
};

/// The episode's missions in playing order. Raises an error for `RamvelEpisode::None`.
const std::vector<RamvelGameMissionModel>& MissionsOf(RamvelEpisode episode);

}  // namespace Game
