#pragma once

#include <limits>
#include <span>
#include <string_view>

#include "data/weapon_kinds.h"

namespace Game {

/// One weapon's statistics.
struct EquipmentData {
    static constexpr int NotForSale = std::numeric_limits<int>::max();

    /// Also the key of the weapon's name, description and icon, and what the save calls it.
    std::string_view WeaponId;

    // Of one piece of ammunition. The score is the base of what a hit earns.
    float Hp = 0;
    float Damage = 0;
    int Score = 0;

    // Of one launcher.
    int MaxAmmoCount = 0;
    int CoolDownDuration = 0;
    int RequiredEnPerLaunch = 0;

    // In the castle defence.
    RamvelWeaponCategory RamvelCategory = RamvelWeaponCategory::Auto;
    int RamvelStorePrice = NotForSale;
    int RamvelStoreTStone = NotForSale;
    int RamvelWeaponBtnMaxMergedCount = 0;
};

/// The statistics of every weapon. They lie in read-only memory, so they need no disguise against tampering.
namespace WeaponDataChart {

/// Raises `std::out_of_range` for an unknown id.
const EquipmentData& Get(std::string_view weaponId);
std::span<const EquipmentData> All();

}  // namespace WeaponDataChart

}  // namespace Game
