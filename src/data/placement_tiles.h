#pragma once

#include <vector>

#include "core/geometry.h"
#include "core/singleton.h"
#include "data/game_namespace.h"

namespace Game {

/// Where the player's tanks and weapons may stand. The loaded map implements it.
class PlacementTiles : public Singleton<PlacementTiles> {
public:
    virtual const std::vector<Vector2Int>& DefenseLocs() const = 0;
    virtual const std::vector<Vector2Int>& WeaponLocs() const = 0;
    virtual const std::vector<Vector2Int>& GarageLocs() const = 0;

protected:
    ~PlacementTiles() = default;
};

}  // namespace Game
