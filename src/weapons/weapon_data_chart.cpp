/*
 * Keeps the statistics of the weapons in one constant table and hands out single rows by id, or
 * the whole table as a span. Both point into the table itself and nothing is copied, so a launcher
 * can hold on to its row for life. The rows are filled by position: the columns must stay in the
 * order in which EquipmentData declares its members.
 */
#include "weapons/weapon_data_chart.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Game::WeaponDataChart {
namespace {

using enum RamvelWeaponCategory;
// The largest finite float. Taking a damage such as 24 from it rounds back to the same number, so
// blows of that size do not wear it down.
constexpr float Solid = std::numeric_limits<float>::max();
// Not the same as 0: the Mortar costs 0 T-Stones and is for sale, while a FumaShuriken has None in
// both price columns.
constexpr int None = EquipmentData::NotForSale;

// clang-format off
constexpr EquipmentData Chart[] = {
    // id                          hp  damage  score  at once  cool-down  energy  button         gold  T-Stones  merges
    {"DummyMain",                   0,      0,     0,       0,         0,      0, Auto,          None,     None,      0},
    {"Bullet",                      1,      1,     0,       4,         0,      1, Auto,          None,     None,      0},
    {"Shuriken",                  1.5,      1,     0,       5,         0,      0, Auto,          None,     None,      0},
    {"ShurikenWithFumaSkill",     1.5,      1,     0,       5,         0,      0, Auto,          None,     None,      0},
    {"RamvelEnemyKingShuriken",   1.5,      1,     0,       5,         0,      0, Auto,          None,     None,      0},
    {"Knife",                     1.5,      1,     0,       5,         0,      0, Auto,          None,     None,      0},
    {"RamvelEnemyKingKnife",      1.5,      1,     0,       5,         0,      0, Auto,          None,     None,      0},
    {"DummySub",                    0,      0,     0,       0,         0,      0, TargetedTank,  None,     None,      0},
    {"Missile",                     2,      5,     2,       3,      2500,     35, TargetedTank,  3540,       96,      7},
    {"HardMissile",                 8,      5,     2,       2,      3000,     50, TargetedTank,  5670,      168,      7},
    {"Landmine",                    4,      8,     2,       2,      1500,     55, TargetedTile,  6720,      486,      7},
    {"Mortar",                  Solid,      6,     2,       1,      2500,     40, TargetedTank,  5160,        0,      7},
    {"Laser",                   Solid,     24,     1,       1,     15000,    100, TargetedTank, 11400,     1830,      7},
    {"ChainBola",               Solid,     20,     5,       1,     15000,    100, TargetedTank, 24600,      726,      7},
    {"FumaShuriken",               12,      6,     2,       1,      7500,     55, TargetedTank,  None,     None,      7},
    {"FireBall",                   12,      6,     2,       1,      7500,     55, TargetedTank,  None,     None,      7},
    {"DoubleMoonSlash",         Solid,      5,     2,       1,      7500,     55, TargetedTank,  None,     None,      7},
    {"TankAttacker",                0,      0,     0,       1,     10000,     50, DirectUse,     1680,      168,      1},
    {"NinjaAttacker",               0,      0,     0,       1,     10000,     60, DirectUse,     2680,      268,      1},
};
// clang-format on

}  // namespace

// The id must match in full, so "Missile" does not find "HardMissile". The reference stays valid
// as long as the program runs.
const EquipmentData& Get(std::string_view weaponId) {
    const EquipmentData* row = std::ranges::find(Chart, weaponId, &EquipmentData::WeaponId);
    // Checked before the row is read, since the end of the table is not a row. An unknown id thus
    // fails here and does not yield empty statistics.
    if (row == std::end(Chart)) throw std::out_of_range("WeaponDataChart: no such weapon: " + std::string(weaponId));
    return *row;
}

// In table order, with the dummies and the weapons that are not for sale. A caller that wants only
// goods for the store has to leave out the rows priced NotForSale.
std::span<const EquipmentData> All() { return Chart; }

}  // namespace Game::WeaponDataChart
