/*
 * Declares the straight-flying shot and its variants, which differ only in picture, speed and
 * range and pass these up through the protected constructor.
 */
#pragma once

#include "weapons/ammo.h"

namespace Game {

/// A main weapon's shot. It flies straight until it hits something or has gone its range.
class Bullet : public AbstractAmmo {
public:
    Bullet(Launcher& launcher, const LaunchAmmoConfig& config)
        : Bullet(launcher, config, {.Art = "ammo_bullet", .Speed = 2, .RangeInTiles = 10}) {}

    float ShootingRange() const { return _shootingRange; }

protected:
    // Speed is in multiples of the unit speed.
    struct Model {
        const char* Art;
        float Speed;
        float RangeInTiles;
    };

    Bullet(Launcher& launcher, const LaunchAmmoConfig& config, const Model& model);

private:
    // In map units, no longer in tiles.
    const float _shootingRange;
};

class Knife final : public Bullet {
public:
    // Faster but shorter than the plain bullet: 7 / 2.75 is about 2.5 against 10 / 2 = 5, so it
    // lasts about half as long.
    Knife(Launcher& launcher, const LaunchAmmoConfig& config)
        : Bullet(launcher, config, {.Art = "ammo_knife", .Speed = 2.75f, .RangeInTiles = 7}) {}
};

class Shuriken final : public Bullet {
public:
    Shuriken(Launcher& launcher, const LaunchAmmoConfig& config)
        : Bullet(launcher, config, {.Art = "ammo_shuriken", .Speed = 1.75f, .RangeInTiles = 7}) {}
};

}  // namespace Game
