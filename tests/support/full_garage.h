#pragma once

#include "data/player_prefs_manager.h"

namespace Game {

/// Gives the player a mortar on every free garage tile, so that nothing more can be put there.
inline void FillTheGarage() {
    using Prefs = PlayerPrefsManager;
    for (const Vector2Int tile : Prefs::GetAvailableGarageLocs()) {
        const auto ids = Prefs::AddRamvelOwnedWeapons({RamvelOwnedWeaponModelParams::CreateSecStr("Mortar", 1, false)});
        Prefs::SetRamvelOwnedWeaponLoc(ids.at(0), tile);
    }
}

}  // namespace Game
