#pragma once

#include "battlefield/tank/equipment.h"

namespace Game {

class TankHead;
struct WeaponSetModel;

namespace LauncherFactory {

/// The launcher of the weapon in that slot of the set. Raises an error for an unknown weapon, and for an attacker
/// outside the castle defence.
Ref<IEquipment> Create(TankHead& head, const WeaponSetModel& model, WeaponEquipIndex equipmentIndex);

}  // namespace LauncherFactory

}  // namespace Game
