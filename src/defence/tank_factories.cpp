/*
 * Builds the tanks of the castle defence from one table, with a row per type for its speed, size,
 * hit points, energy, weapons and look. The three CreateWith functions find their row through
 * SpecOf, and CreateWithPos combines the weapons and the look with the remaining figures into a
 * tank with its own AI pilot. Scrap undoes that. The last two functions do not use the table: they
 * derive a weapon id from a look, and fill up a weapon set around a given main weapon.
 */
#include "defence/tank_factories.h"

#include <algorithm>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/tank/tank.h"
#include "battlefield/tank/tank_deco_config.h"
#include "framework/qor_log.h"

namespace Game {
namespace {

using enum RamvelTankType;
using RamvelTankFactory::Endless;
namespace Looks = TankDecoConfig;

constexpr float FacingDown = 90;

// One row of the table. A null SubWeapon, written as {} below, means that there is none, and rows
// that leave out HasEyes get true.
struct TankSpec {
    RamvelTankType Type;
    float SpeedRate;
    float Scale;
    float Hp;
    float MaxEn;
    const char* MainWeapon;
    const char* SubWeapon;
    TankLook Look;
    bool HasEyes = true;
};

constexpr TankLook Recruit{TankColor::Gray, TankEye::Normal, {}, "tank_helmet_military0000"};
constexpr TankLook General{TankColor::Green, TankEye::Thunder, {}, "tank_helmet_officerCap0000"};

// clang-format off
constexpr TankSpec Specs[] = {
    // type                      speed  scale  hp    energy   weapons                       look
    {EnemyTutorialDummy,         1,     0.9f,  1,    100,     "DummyMain", {},              Recruit, false},
    {EnemySoldierGreen,          1,     0.9f,  1,    100,     "Bullet", {},                 Looks::GreenAngry},
    {EnemySoldierBlue,           1,     0.9f,  2,    100,     "Bullet", {},                 Looks::BlueAngry},
    {EnemySoldierGray,           1,     0.9f,  3,    100,     "Bullet", {},                 Looks::GrayAngry},
    {EnemySoldierYellow,         1,     0.9f,  4,    100,     "Bullet", {},                 Looks::YellowAngry},
    {EnemySoldierBrown,          1,     0.9f,  5,    100,     "Bullet", {},                 Looks::BrownAngry},
    {EnemySoldierBlack,          1.3f,  0.9f,  6,    100,     "Bullet", {},                 Looks::BlackAngry},
    {EnemyBossMissileGreen,      0.6f,  1.1f,  20,   Endless, "Bullet", "Missile",          Looks::GreenAngryWhiteEye},
    {EnemyBossHardMissileYellow, 0.6f,  1.1f,  40,   Endless, "Bullet", "HardMissile",      Looks::YellowSquint},
    {EnemyBossMortarGreen,       0.6f,  1.1f,  20,   Endless, "Bullet", "Mortar",           Looks::GreenGoldGlasses},
    {EnemyBossLaserBlue,         0.5f,  1.1f,  25,   Endless, "Bullet", "Laser",            Looks::BlueGreenLine},
    {EnemyBossChainBolaBrown,    0.5f,  1.1f,  30,   Endless, "Bullet", "ChainBola",        Looks::BrownEvil},
    {EnemyKingSamurai,           0.6f,  1.3f,  720,  Endless, "RamvelEnemyKingKnife", {},   Looks::EnemyKingSamurai},
    {EnemyKingNinja,             1.3f,  1.3f,  1080, Endless, "RamvelEnemyKingShuriken", {}, Looks::EnemyKingNinja},
    {EnemyKingGeneral,           0.35f, 1.5f,  1680, Endless, "Bullet", "ChainBola",        General},
    {AttackerNormal,             0.85f, 0.75f, 5,    0,       "Bullet", {},                 Looks::DarkGreenNormal, false},
    {AttackerNinja,              1.15f, 0.75f, 7,    0,       "Shuriken", {},               Looks::BlackOrangeGlasses},
};
// clang-format on

const TankSpec& SpecOf(RamvelTankType type, const char* factoryName) {
    // Searches by type, so the order of the rows is free and need not follow the enum. A new tank
    // type needs a row here, or each factory raises the error below under its own name.
    const auto* spec = std::ranges::find(Specs, type, &TankSpec::Type);
    if (spec != std::end(Specs)) return *spec;
    throw QorLog::Error(
        factoryName, "CreateWith: ramvel tank type error! ramvelTankType = " + std::to_string(static_cast<int>(type)));
}

}  // namespace

WeaponSetModel RamvelWeaponSetModelFactory::CreateWith(RamvelTankType type) {
    const TankSpec& spec = SpecOf(type, "RamvelWeaponSetModelFactory");
    WeaponSetModel set{.weapons = {spec.MainWeapon}};
    // Checked first, because a string must not be built from a null pointer. The main weapon stays
    // at the front: EnemyBossLaserBlue gets "Bullet", then "Laser".
    if (spec.SubWeapon) set.weapons.emplace_back(spec.SubWeapon);
    return set;
}

TankDecoModel RamvelTankDecoConfigFactory::CreateWith(RamvelTankType type) {
    const TankSpec& spec = SpecOf(type, "RamvelTankDecoConfigFactory");
    // Eyeless types keep the rest of their look and get a transparent picture for the eye, so a
    // look in the table needs no second version.
    return spec.HasEyes ? spec.Look.Model() : spec.Look.Model().DuplicateWithEye("img_transparentSquare");
}

Ref<Tank> RamvelTankFactory::CreateWithPos(RamvelTankType type, RamvelTeamId team, Vector2 startPos) {
    const TankSpec& spec = SpecOf(type, "RamvelTankFactory");
    // The side's number becomes the pilot's team id: 0 for Mine, 1 for Enemy. EnemyBossLaserBlue,
    // for example, comes out with 25 hit points and endless energy, at 1.1 times the size and half
    // the speed.
    auto tank =
        Make<Tank>(*Make<AiPilot>(static_cast<int>(team)), startPos, RamvelWeaponSetModelFactory::CreateWith(type),
                   RamvelTankDecoConfigFactory::CreateWith(type), spec.Hp, spec.MaxEn, true);
    tank->SetScale(spec.Scale);
    tank->Face(FacingDown);
    tank->AddSpeedRate("extraSpeedRate", spec.SpeedRate);
    return tank;
}

Ref<Tank> RamvelTankFactory::CreateWithLoc(RamvelTankType type, RamvelTeamId team, Vector2Int startLoc) {
    // Depends on the current tile map, which therefore has to be in place before a tank is asked
    // for by tile.
    return CreateWithPos(type, team, TileMapManager::Current().CalcCenterPosOfTileLoc(startLoc));
}

void RamvelTankFactory::Scrap(Tank& tank) {
    // CreateWithPos makes a pilot for every tank, so the two go together. The pilot comes first,
    // as it is reached through the tank.
    tank.Owner()->Dispose();
    tank.Dispose();
}

std::string RamvelWeaponSetModelFactory::CalcEquipmentIdByDeco(const TankDecoModel& look) {
    // The barrel decides, and the helmet matters just for a shuriken barrel: with the ninja helmet
    // it gives "ShurikenWithFumaSkill". Barrels other than these two count as "Bullet".
    if (look.barrel == Looks::KnifeBarrel) return "Knife";
    if (look.barrel != Looks::ShurikenBarrel) return "Bullet";
    return look.helmet == Looks::NinjaHelmet ? "ShurikenWithFumaSkill" : "Shuriken";
}

WeaponSetModel RamvelWeaponSetModelFactory::CreateWithEmptySlots(const std::string& mainWeaponId) {
    WeaponSetModel set{.weapons = {mainWeaponId}};
    // SubMax is the length of the whole list, main weapon included. The given id keeps the first
    // place, and "DummySub" fills the others.
    set.weapons.resize(static_cast<size_t>(WeaponEquipIndex::SubMax), "DummySub");
    return set;
}

}  // namespace Game
