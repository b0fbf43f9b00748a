#pragma once

#include <vector>

#include "core/geometry.h"
#include "core/singleton.h"
#include "data/game_namespace.h"

namespace Game {

/// Where the player's tanks and weapons may stand. The loaded map implements it.
class PlacementTiles : public Singleton<PlacementTiles> {
public:
    virtual const std::vector<Vector2Int>& DefenseLocations() const = 0;
    virtual const std::vector<Vector2Int>& WeaponLocations() const = 0;
    virtual const std::vector<Vector2Int>& GarageLocations() const = 0;

protected:
    ~PlacementTiles() = default;
};

}  // namespace Game
