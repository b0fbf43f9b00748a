#pragma once

namespace Game {

/// A turret's slots. The numbers go over the wire.
enum class WeaponEquipIndex { Dummy = -1, Main, Sub01, Sub02, Sub03, Sub04, Sub05, Sub06, Sub07, SubMax };

/// How a turret aims a weapon before it fires.
enum class WeaponType {
    None = -1,
    MainNormal,
    SubNormal,
    SubAimingCross,
    SubAimingDirection,
    SubAimingRadius,
    SubAimingTile
};

/// How the player launches a weapon in the castle defence: not at all, or by dragging its button onto a tank or a tile,
/// or by tapping it.
enum class RamvelWeaponCategory { Auto = -1, TargetedTank, TargetedTile, DirectUse };

}  // namespace Game
