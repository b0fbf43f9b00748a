/*
 * Creates the records of newly gained weapons and tanks, and classifies the tile that an item
 * stands on. Nothing is stored here: the callers get a finished record with a fresh id and the
 * current time. A weapon can first travel as secured parameters, which `FromParams` turns into a
 * record.
 */
#include "data/owned_items.h"

#include <fmt/core.h>

#include "data/account_manager.h"
#include "data/placement_tiles.h"
#include "framework/list_utils.h"
#include "framework/time_utils.h"

namespace Game {

SecureString RamvelOwnedWeaponModelParams::CreateSecStr(std::string weaponId, int canFillEnCount,
                                                        bool isFirstLoginAward) {
    const RamvelOwnedWeaponModelParams params{
        .WeaponId = std::move(weaponId), .CanFillEnCount = canFillEnCount, .IsFirstLoginAward = isFirstLoginAward};
    // Holds no id or time yet; those arise only when `Create` makes the record.
    return params.ToSecureString();
}

RamvelOwnedWeaponModel RamvelOwnedWeaponModel::Create(std::string weaponId, int canFillEnCount,
                                                      bool isFirstLoginAward) {
    return {.id = "wep_" + StringUtils::Random(24),
            .weaponId = std::move(weaponId),
            .createTime = TimeUtils::NowMilliseconds(),
            .canFillEnCount = canFillEnCount,
            .isFirstLoginAward = isFirstLoginAward};
}

RamvelOwnedWeaponModel RamvelOwnedWeaponModel::FromParams(const RamvelOwnedWeaponModelParams& params) {
    return Create(params.WeaponId, params.CanFillEnCount, params.IsFirstLoginAward);
}

RamvelOwnedVehicleModel RamvelOwnedVehicleModel::Create(TankDecoModel look, bool isFirstLoginAward) {
    // The computer account is made just for its id and then dropped, so the tank and its pilot
    // share one id.
    return {.id = AccountManager::CreateAi("").userId,
            .tankDecoModel = std::move(look),
            .createTime = TimeUtils::NowMilliseconds(),
            .isFirstLoginAward = isFirstLoginAward};
}

RamvelLocType RamvelLocModel::LocType() const {
    const PlacementTiles& tiles = PlacementTiles::Instance();
    // Battle tiles are tested first, so a tile that is also in the garage list counts as
    // `Equipped`. Weapon and defense tiles give the same answer, which therefore does not tell
    // whether the tile suits the item's kind.
    if (ListUtils::Contains(tiles.WeaponLocations(), loc) || ListUtils::Contains(tiles.DefenseLocations(), loc))
        return RamvelLocType::Equipped;
    return ListUtils::Contains(tiles.GarageLocations(), loc) ? RamvelLocType::Garaged : RamvelLocType::None;
}

std::string RamvelOwnedWeaponModel::ToString() const {
    return fmt::format("Id[{}]\nWeaponId[{}]\nCreateTime[{}]\nCanFillEnCount[{}\nIsFirstLoginAward[{}]]", id, weaponId,
                       createTime, canFillEnCount, isFirstLoginAward);
}

std::string RamvelOwnedVehicleModel::ToString() const {
    return fmt::format("Id[{}]\nTankDecoModel[{}]\nCreateTime[{}]\nIsFirstLoginAward[{}]]", id,
                       tankDecoModel.ToString(), createTime, isFirstLoginAward);
}

}  // namespace Game
