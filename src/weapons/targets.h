#pragma once

#include <utility>

#include "battlefield/buildings.h"
#include "battlefield/tank/tank.h"
#include "weapons/ammo.h"

namespace Game {

inline bool IsAmmo(const ICollider& collider) { return dynamic_cast<const IAmmo*>(&collider) != nullptr; }
inline bool IsTank(const ICollider& collider) { return dynamic_cast<const Tank*>(&collider) != nullptr; }
inline bool IsWallPart(const ICollider& collider) { return dynamic_cast<const CastleWallPart*>(&collider) != nullptr; }

/// The castle wall is many colliders but one target: however many of its parts a blow covers, it is hurt once.
class WallOnce {
public:
    /// False for every part of the wall after the first.
    bool Admits(const ICollider& collider) { return !IsWallPart(collider) || !std::exchange(_hasHitWall, true); }
    bool HasHitWall() const { return _hasHitWall; }

private:
    bool _hasHitWall = false;
};

}  // namespace Game
