#pragma once

#include <vector>

#include "data/game_namespace.h"
#include "framework/state.h"

namespace Game {

class RamvelWeaponButton;
class Tank;

/// The button's state for a battle, in which it fills with energy and launches in the way of its weapon's category.
Ref<State> CreateExecutingState(RamvelWeaponButton& button, const std::vector<Ref<Tank>>& partnerTanks);

}  // namespace Game
