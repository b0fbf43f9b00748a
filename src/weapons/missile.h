#pragma once

#include "weapons/ammo.h"

namespace Game {

/// Grows out of its tank and steers round walls and buildings toward the nearest enemy. The controller plans the
/// route; the copies fly where they are told.
class Missile : public AbstractAmmo {
public:
    Missile(Launcher& launcher, const LaunchAmmoConfig& config)
        : Missile(launcher, config, {.Art = "ammo_missile", .Speed = 1.3f, .AnchorX = 0.85f}) {}

    /// One step toward a point. The nose follows more slowly.
    void SteerToward(Vector2 point, int64_t deltaTime);

protected:
    struct Model {
        const char* Art;
        float Speed;
        /// Near the nose, so that the tail swings out in a turn.
        float AnchorX;
    };

    Missile(Launcher& launcher, const LaunchAmmoConfig& config, const Model& model);
};

class HardMissile final : public Missile {
public:
    HardMissile(Launcher& launcher, const LaunchAmmoConfig& config)
        : Missile(launcher, config, {.Art = "ammo_hardMissile", .Speed = 1, .AnchorX = 0.8f}) {}
};

}  // namespace Game
