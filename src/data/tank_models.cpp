/*
 * Makes altered copies of a tank's look and defines the two fixed weapon sets. The Duplicate
 * methods share one helper that swaps a single piece, so the look they are called on stays as it
 * was.
 */
#include "data/tank_models.h"

#include <fmt/core.h>

namespace Game {
namespace {

// The look comes in by value, so the write through the member pointer changes only a copy: with
// `&TankDecoModel::eye`, the other four names carry over.
TankDecoModel With(TankDecoModel look, std::string TankDecoModel::*piece, std::string name) {
    look.*piece = std::move(name);
    return look;
}

}  // namespace

TankDecoModel TankDecoModel::DuplicateWithEye(std::string newEye) const {
    return With(*this, &TankDecoModel::eye, std::move(newEye));
}

TankDecoModel TankDecoModel::DuplicateWithHelmet(std::string newHelmet) const {
    return With(*this, &TankDecoModel::helmet, std::move(newHelmet));
}

TankDecoModel TankDecoModel::DuplicateWithBarrel(std::string newBarrel) const {
    return With(*this, &TankDecoModel::barrel, std::move(newBarrel));
}

const WeaponSetModel WeaponSetModel::Default{.weapons = {"Bullet", "Missile", "Landmine", "Laser"}};
const WeaponSetModel WeaponSetModel::Dummy{.weapons = {"DummyMain", "DummySub", "DummySub", "DummySub"}};

std::string TankDecoModel::ToString() const {
    return fmt::format("eye[{}]\nbarrel[{}]\nhead[{}]\nbody[{}]\nhelmet[{}]", eye, barrel, head, body, helmet);
}

}  // namespace Game
