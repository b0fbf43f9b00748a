#pragma once

#include "weapons/ammo.h"
#include "weapons/launcher.h"

namespace Game {

/// A shell lobbed over everything to a fixed distance. It is never on the map, so nothing can hit it: it waits where
/// it will land, and what is seen to fly is an effect.
class Mortar final : public AbstractAmmo {
public:
    static float FireRadius();
    /// Before the effect scale.
    static float ExplodeRadius();

    Mortar(Launcher& launcher, const LaunchAmmoConfig& config);
};

class MortarLauncher final : public Launcher, public ISubAimingRadius {
public:
    using Launcher::Launcher;

    float FireRadius() const override { return Mortar::FireRadius(); }
    bool IsInAttackRange(Vector2 enemyPos) const override;
};

}  // namespace Game
