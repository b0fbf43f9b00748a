#pragma once

#include <cstdint>
#include <string>

#include "core/geometry.h"
#include "data/tank_models.h"

namespace Game {

/// A weapon that the player is about to get.
struct RamvelOwnedWeaponModelParams : QorAbstractSerializable<RamvelOwnedWeaponModelParams> {
    static SecureString CreateSecStr(std::string weaponId, int canFillEnCount, bool isFirstLoginAward);

    std::string WeaponId;
    int CanFillEnCount = 0;
    bool IsFirstLoginAward = false;

    bool operator==(const RamvelOwnedWeaponModelParams&) const = default;
};

struct RamvelOwnedWeaponModel : QorAbstractSerializable<RamvelOwnedWeaponModel> {
    /// Both give it a new id.
    static RamvelOwnedWeaponModel Create(std::string weaponId, int canFillEnCount, bool isFirstLoginAward);
    static RamvelOwnedWeaponModel FromParams(const RamvelOwnedWeaponModelParams& params);

    std::string id;
    /// Its kind in the weapon chart.
    std::string weaponId;
    int64_t createTime = 0;
    /// How many charges its button can hold.
    int canFillEnCount = 0;
    bool isFirstLoginAward = false;

    std::string ToString() const;
    bool operator==(const RamvelOwnedWeaponModel&) const = default;
};

struct RamvelOwnedVehicleModel : QorAbstractSerializable<RamvelOwnedVehicleModel> {
    static RamvelOwnedVehicleModel Create(TankDecoModel look, bool isFirstLoginAward);

    /// Also the account id of the computer pilot that drives it.
    std::string id;
    TankDecoModel tankDecoModel;
    int64_t createTime = 0;
    bool isFirstLoginAward = false;

    std::string ToString() const;
    bool operator==(const RamvelOwnedVehicleModel&) const = default;
};

enum class RamvelLocType { None, Equipped, Garaged };

/// The tile on which an owned tank or weapon stands.
struct RamvelLocModel : QorAbstractSerializable<RamvelLocModel> {
    Vector2Int loc;

    /// Needs a loaded map.
    RamvelLocType LocType() const;

    bool operator==(const RamvelLocModel&) const = default;
};

/// Which lessons the player has finished.
struct RamvelTutorialModel : QorAbstractSerializable<RamvelTutorialModel> {
    bool PlayGame = false;
    bool ScrollStore = false;
    bool GarageEdit = false;
    bool FinishedNotify = false;

    bool AllFinished() const { return PlayGame && ScrollStore && GarageEdit && FinishedNotify; }

    bool operator==(const RamvelTutorialModel&) const = default;
};

}  // namespace Game
