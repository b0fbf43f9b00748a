#pragma once

#include "core/geometry.h"
#include "core/object.h"
#include "data/game_namespace.h"

namespace Game {

class RamvelWeaponButton;
class Tank;

/// Only a turret can launch, so a weapon that needs no partner gets an unseen tank of its own. That stands outside the
/// map's collider layers, where nothing can hit it.
class LauncherTank {
public:
    explicit LauncherTank(RamvelWeaponButton& button);

    /// Both spend one of the button's slots.
    void Launch();
    void LaunchFrom(Vector2 position);
    /// What it has launched goes with it.
    void Scrap();

private:
    RamvelWeaponButton& _button;
    Ref<Tank> _tank;
};

}  // namespace Game
