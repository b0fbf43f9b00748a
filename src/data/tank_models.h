#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/serializable.h"

namespace Game {

/// A tank's look, as five element names. An empty name is a piece that the tank does not have.
struct TankDecoModel : QorAbstractSerializable<TankDecoModel> {
    std::string eye;
    std::string barrel;
    std::string head;
    std::string body;
    std::string helmet;

    TankDecoModel DuplicateWithEye(std::string newEye) const;
    TankDecoModel DuplicateWithHelmet(std::string newHelmet) const;
    TankDecoModel DuplicateWithBarrel(std::string newBarrel) const;

    std::string ToString() const;
    bool operator==(const TankDecoModel&) const = default;
};

/// A tank's weapon ids: the main weapon, then the sub-weapons by slot.
struct WeaponSetModel : QorAbstractSerializable<WeaponSetModel> {
    static const WeaponSetModel Default;
    /// For tanks that are only for show.
    static const WeaponSetModel Dummy;
    // A story gives its actors' weapons as indexes into these.
    static constexpr std::array<const char*, 4> AllMains{"DummyMain", "Bullet", "Shuriken", "Knife"};
    static constexpr std::array<const char*, 5> AllSubs{"DummyMain", "Missile", "Landmine", "Laser", "Mortar"};

    std::vector<std::string> weapons;

    bool operator==(const WeaponSetModel&) const = default;
};

/// A tank on sale.
struct StoreTankProductModel : QorAbstractSerializable<StoreTankProductModel> {
    TankDecoModel TankDeco;
    /// The translation key of its name; with "_desc" appended, of its description.
    std::string NameId;
    int GoldCoinPrice = 0;
    int TStonePrice = 0;

    bool operator==(const StoreTankProductModel&) const = default;
};

}  // namespace Game
