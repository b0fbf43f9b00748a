#pragma once

#include <string>

#include "core/geometry.h"
#include "core/object.h"
#include "data/ramvel_tank_type.h"
#include "data/tank_models.h"
#include "defence/ramvel_team_id.h"

namespace Game {

class Tank;

/// Computer-driven tanks, each with a new, idle pilot of its own. The caller puts them on the map.
namespace RamvelTankFactory {

/// Hit points or energy that never run out.
inline constexpr float Endless = 2147483648.0f;

/// Facing down the map. Raises an error for `RamvelTankType::None`.
Ref<Tank> CreateWithPos(RamvelTankType type, RamvelTeamId team, Vector2 startPos);
Ref<Tank> CreateWithLoc(RamvelTankType type, RamvelTeamId team, Vector2Int startLoc);

/// Ends a tank together with its pilot.
void Scrap(Tank& tank);

}  // namespace RamvelTankFactory

namespace RamvelWeaponSetModelFactory {

WeaponSetModel CreateWith(RamvelTankType type);
/// The main weapon that goes with a look.
std::string CalcEquipmentIdByDeco(const TankDecoModel& look);
/// The main weapon, and a dummy in each of the other slots.
WeaponSetModel CreateWithEmptySlots(const std::string& mainWeaponId);

}  // namespace RamvelWeaponSetModelFactory

namespace RamvelTankDecoConfigFactory {

TankDecoModel CreateWith(RamvelTankType type);

}  // namespace RamvelTankDecoConfigFactory

}  // namespace Game
