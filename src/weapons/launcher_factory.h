#pragma once

#include <string>
#include <string_view>

#include "battlefield/tank/equipment.h"

namespace Game {

class TankHead;
struct WeaponSetModel;

namespace LauncherFactory {

/// The launcher of the weapon in that slot of the set. Raises an error for an unknown weapon, and for an attacker
/// outside the castle defence.
Ref<IEquipment> Create(TankHead& head, const WeaponSetModel& model, WeaponEquipIndex equipmentIndex);
/// The same for a launcher that sits in no slot, and that only its maker can fire.
Ref<IEquipment> CreateWithoutEquipped(TankHead& head, std::string_view weaponId, const std::string& topicId);

}  // namespace LauncherFactory

}  // namespace Game
