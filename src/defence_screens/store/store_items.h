#pragma once

#include <string>

#include "data/game_namespace.h"
#include "data/tank_models.h"
#include "defence_screens/store/prices.h"
#include "framework/secure_values.h"

namespace Game {

struct EquipmentData;

/// A product, as a list or a dialog sees it. The texts are in the current language.
class IStoreItem {
public:
    virtual ~IStoreItem() = default;

    virtual std::string Name() const = 0;
    virtual std::string Desc() const = 0;
    virtual Price FullPrice() const = 0;
    /// Has the host deliver one and charge that price. Nobody checks the purse from here on.
    virtual void Order(const SecureInt& goldCoins, const SecureInt& tStones) const = 0;
};

class ArmsStoreItem final : public IStoreItem {
public:
    explicit ArmsStoreItem(std::string_view weaponId);

    std::string WeaponId() const;
    std::string Name() const override;
    std::string Desc() const override;
    Price FullPrice() const override;
    void Order(const SecureInt& goldCoins, const SecureInt& tStones) const override;

private:
    const EquipmentData& _weapon;
};

class VehicleStoreItem final : public IStoreItem {
public:
    explicit VehicleStoreItem(const StoreTankProductModel& product);

    TankDecoModel Look() const { return TankDecoModel::FromSecureString(_decoModelSecStr); }
    std::string Name() const override;
    std::string Desc() const override;
    Price FullPrice() const override { return {_goldCoinPrice.Value(), _tStonePrice.Value()}; }
    void Order(const SecureInt& goldCoins, const SecureInt& tStones) const override;

private:
    std::string _nameId;
    SecureString _decoModelSecStr;
    SecureInt _goldCoinPrice;
    SecureInt _tStonePrice;
};

}  // namespace Game
