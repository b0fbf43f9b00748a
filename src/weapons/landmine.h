#pragma once

#include "weapons/ammo.h"

namespace Game {

/// Laid where the tank stands. It blinks while any tank is near, and goes off at an enemy's touch, when it is shot to
/// pieces, or in the end by itself.
class Landmine final : public AbstractAmmo {
public:
    /// Before the effect scale.
    static float ExplodeRadius();

    Landmine(Launcher& launcher, const LaunchAmmoConfig& config);

    /// Of any side.
    bool HasTankNearby() const;
};

}  // namespace Game
