#pragma once

#include "weapons/ammo.h"

namespace Game {

/// A crescent that cuts through tanks, bricks and ammunition alike. Only the ground and the castle wall stop it.
class DoubleMoonSlash final : public AbstractAmmo {
public:
    DoubleMoonSlash(Launcher& launcher, const LaunchAmmoConfig& config);
};

}  // namespace Game
