/*
 * Adapts weapon and tank data to what the purchase dialog asks of a product: name, description,
 * price and order. Texts are looked up by the product's id, the description under the same id with
 * "_desc" added. Orders go out through Triggers, one piece at a time.
 */
#include "defence_screens/store/store_items.h"

#include "framework/i18n.h"
#include "shell/triggers.h"
#include "weapons/weapon_data_chart.h"

namespace Game {

ArmsStoreItem::ArmsStoreItem(std::string_view weaponId) : _weapon(WeaponDataChart::Get(weaponId)) {}

std::string ArmsStoreItem::WeaponId() const { return std::string(_weapon.WeaponId); }

std::string ArmsStoreItem::Name() const { return I18N::Translate(WeaponId()); }

std::string ArmsStoreItem::Desc() const {
    // The description has one slot for the merge limit: a limit of 3 is filled in as "3", while 1
    // or less gives the translated "CantMerge".
    const int mergeLimit = _weapon.RamvelWeaponBtnMaxMergedCount;
    return I18N::Translate(WeaponId() + "_desc",
                           mergeLimit > 1 ? std::to_string(mergeLimit) : I18N::Translate("CantMerge"));
}

Price ArmsStoreItem::FullPrice() const { return {_weapon.RamvelStorePrice, _weapon.RamvelStoreTStone}; }

// Passes on the amounts it is given and does not consult FullPrice, which is how a discounted
// purchase gets its lower price.
void ArmsStoreItem::Order(const SecureInt& goldCoins, const SecureInt& tStones) const {
    Triggers::Instance().TriggerBoughtWeapons(SecureString(WeaponId()), SecureInt(1), goldCoins, tStones);
}

VehicleStoreItem::VehicleStoreItem(const StoreTankProductModel& product)
    : _nameId(product.NameId),
      _decoModelSecStr(product.TankDeco.ToSecureString()),
      _goldCoinPrice(product.GoldCoinPrice),
      _tStonePrice(product.TStonePrice) {}

std::string VehicleStoreItem::Name() const { return I18N::Translate(_nameId); }

std::string VehicleStoreItem::Desc() const { return I18N::Translate(_nameId + "_desc"); }

void VehicleStoreItem::Order(const SecureInt& goldCoins, const SecureInt& tStones) const {
    Triggers::Instance().TriggerBoughtTanks(_decoModelSecStr, SecureInt(1), goldCoins, tStones);
}

}  // namespace Game
