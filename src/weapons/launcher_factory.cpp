/*
 * Turns a weapon id into a launcher. One table gives each id its type, the function that makes its
 * ammunition, its clip and its sound, and two smaller tables pick out the ids that need a launcher
 * class of their own. Create works out the id and topic of a slot and hands them to
 * CreateWithoutEquipped, which tries the special cases in order and falls back on the plain
 * Launcher. A launcher with a special skill goes through CreateWithoutEquipped once more for the
 * hidden launcher it carries.
 */
#include "weapons/launcher_factory.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "battlefield/tank/tank_head.h"
#include "data/ramvel_tank_type.h"
#include "data/tank_models.h"
#include "framework/qor_log.h"
#include "framework/random_utils.h"
#include "shell/seams.h"
#include "shell/triggers.h"
#include "weapons/bullet.h"
#include "weapons/bursting_ammo.h"
#include "weapons/chain_bola.h"
#include "weapons/double_moon_slash.h"
#include "weapons/landmine.h"
#include "weapons/laser.h"
#include "weapons/launcher.h"
#include "weapons/missile.h"
#include "weapons/mortar.h"

namespace Game {
namespace {

using enum WeaponType;

// Each instance is a plain function with the signature of CreateAmmo, so the table can hold its
// address and still be constexpr.
template <class Ammo>
Ref<IAmmo> Fire(Launcher& launcher, const LaunchAmmoConfig& config) {
    return Make<Ammo>(launcher, config);
}

constexpr LauncherKind::Effect Flash{"eff_bulletFire", 40};
constexpr LauncherKind::Effect Tube{.ClipName = "clip_mortarLauncher", .HorizontalOffset = -8, .HasSideArt = true};
constexpr LauncherKind::Effect Lens{"clip_laserLauncher", 40, /*HasSideArt=*/true, /*IsLoop=*/true};
constexpr LauncherKind::Effect Winch{"clip_chainBolaLauncher", 36, /*HasSideArt=*/true, /*IsLoop=*/true};
// FumaShuriken, FireBall and DoubleMoonSlash use it too, so these sub weapons are also silent when
// a computer fires them.
constexpr LauncherKind::Sound Pop{.Name = "snd_bullet", .IsForHumansOnly = true};

// clang-format off
constexpr LauncherKind Kinds[] = {
    {"Bullet",                  MainNormal,         Fire<Bullet>,          Flash, Pop},
    {"Knife",                   MainNormal,         Fire<Knife>,           Flash, Pop},
    {"RamvelEnemyKingKnife",    MainNormal,         Fire<Knife>,           Flash, Pop},
    {"Shuriken",                MainNormal,         Fire<Shuriken>,        Flash, Pop},
    {"ShurikenWithFumaSkill",   MainNormal,         Fire<Shuriken>,        Flash, Pop},
    {"RamvelEnemyKingShuriken", MainNormal,         Fire<Shuriken>,        Flash, Pop},
    {"Missile",                 SubNormal,          Fire<Missile>,         {},    {"snd_missile_fire"}},
    {"HardMissile",             SubNormal,          Fire<HardMissile>,     {},    {"snd_missile_fire"}},
    {"FumaShuriken",            SubNormal,          Fire<FumaShuriken>,    Flash, Pop},
    {"FireBall",                SubNormal,          Fire<FireBall>,        Flash, Pop},
    {"DoubleMoonSlash",         SubNormal,          Fire<DoubleMoonSlash>, Flash, Pop},
    {"Landmine",                SubNormal,          Fire<Landmine>,        {},    {"snd_landmine_setting"}},
    {"Mortar",                  SubAimingRadius,    Fire<Mortar>,          Tube,  {"snd_mortar"}},
    {"Laser",                   SubAimingCross,     Fire<Laser>,           Lens},
    {"ChainBola",               SubAimingDirection, Fire<ChainBola>,       Winch},
    {"TankAttacker",            SubNormal},
    {"NinjaAttacker",           SubNormal},
    {"DummyMain",               MainNormal},
    {"DummySub",                SubNormal},
};

/// In the castle defence some main weapons now and then throw something bigger.
struct SpecialSkill {
    std::string_view WeaponId;
    // The chance out of 100 that a launch becomes the skill.
    int Percentage;
    // Must be an id in Kinds. It must not lead back to its own row through this table, or building
    // the hidden launchers would never end.
    std::string_view SkillWeaponId;
    // Keeps the topic of the hidden launcher apart from that of its owner: "_E_Main" becomes
    // "_E_Main_DMSL".
    const char* TopicSuffix;
};

constexpr SpecialSkill SpecialSkills[] = {
    {"Knife",                   10, "DoubleMoonSlash", "_DMSL"},
    {"RamvelEnemyKingKnife",    30, "DoubleMoonSlash", "_DMSL"},
    {"ShurikenWithFumaSkill",   30, "FumaShuriken",    "_FSL"},
    {"RamvelEnemyKingShuriken", 42, "FumaShuriken",    "_FSL"},
};

struct Attacker {
    std::string_view WeaponId;
    RamvelTankType TankType;
};

constexpr Attacker Attackers[] = {
    {"TankAttacker",  RamvelTankType::AttackerNormal},
    {"NinjaAttacker", RamvelTankType::AttackerNinja},
};
// clang-format on

template <class Row, size_t Count>
const Row* Find(const Row (&table)[Count], std::string_view weaponId) {
    // Serves any table whose rows have a WeaponId. The first match wins, so a second row with the
    // same id would never be found.
    const Row* row = std::ranges::find(table, weaponId, &Row::WeaponId);
    return row == std::end(table) ? nullptr : row;
}

/// The skill goes through a hidden launcher, so it counts against neither the cap nor the cool-down of this one.
class SpecialSkillLauncher final : public Launcher {
public:
    SpecialSkillLauncher(TankHead& head, const std::string& topicId, const LauncherKind& kind,
                         const SpecialSkill& skill)
        : Launcher(head, topicId, kind),
          _launchSpecialSkillPercentage(skill.Percentage),
          _hidden(LauncherFactory::CreateWithoutEquipped(head, skill.SkillWeaponId, topicId + skill.TopicSuffix)) {}

    void LaunchAmmo(const LaunchAmmoConfig& config) override {
        // With 30 percent, a draw of 29 throws the skill and a draw of 30 does not. The hidden
        // launcher is not asked CanLaunch, but its LaunchAmmo books the energy of the skill
        // weapon: 55 for both skills in the chart, against 0 for the main weapons that have them.
        if (IsCastleDefence() && RandomUtils::Next(0, 100) < _launchSpecialSkillPercentage)
            return _hidden->LaunchAmmo(config);
        Launcher::LaunchAmmo(config);
    }

private:
    void OnDispose() override {
        // The hidden launcher sits in no slot, so it ends with its owner, together with the skill
        // ammunition it still holds.
        _hidden->Dispose();
        Launcher::OnDispose();
    }

    const int _launchSpecialSkillPercentage;
    const Ref<IEquipment> _hidden;
};

/// Has the battle send out a tank.
class AttackerLauncher final : public Launcher {
public:
    AttackerLauncher(TankHead& head, const std::string& topicId, const LauncherKind& kind, RamvelTankType tankType)
        : Launcher(head, topicId, kind), _tankType(tankType) {
        // Checked at construction, so that no launcher of this kind can exist outside the castle
        // defence. The base is complete by now, which is why WeaponId() can be used in the
        // message.
        if (!IsCastleDefence()) {
            throw QorLog::Error(WeaponId() + "Launcher", "Constructor: only supported in Ramvel mode!!");
        }
    }

    // The base is not called: no ammunition is listed, no launch time is kept and no energy is
    // taken here. The aim is ignored too, since the start position comes from Seams.
    void LaunchAmmo(const LaunchAmmoConfig&) override {
        Triggers::Instance().TriggerCreateTankAttacker(Seams::Instance().AttackerStartPos(), _tankType);
    }

private:
    const RamvelTankType _tankType;
};

}  // namespace

Ref<IEquipment> LauncherFactory::Create(TankHead& head, const WeaponSetModel& model, WeaponEquipIndex equipmentIndex) {
    const int slot = static_cast<int>(equipmentIndex);
    // Slot 0 gives "Main" and slot 2 gives "Sub02", so a head with the topic "T1" gets "T1_E_Main"
    // and "T1_E_Sub02".
    const std::string slotName = slot == 0 ? "Main" : fmt::format("Sub{:02}", slot);
    return CreateWithoutEquipped(head, model.weapons.at(slot), head.TopicId() + "_E_" + slotName);
}

Ref<IEquipment> LauncherFactory::CreateWithoutEquipped(TankHead& head, std::string_view weaponId,
                                                       const std::string& topicId) {
    // The row lies in a static table, so the launcher can keep a reference to it for life. A new
    // weapon needs a row here and one in WeaponDataChart, because the Launcher constructor looks
    // up its statistics there.
    const LauncherKind* kind = Find(Kinds, weaponId);
    if (!kind) throw std::runtime_error("LauncherFactory.Create: no such weapon: " + std::string(weaponId));

    if (const SpecialSkill* skill = Find(SpecialSkills, weaponId)) {
        return Make<SpecialSkillLauncher>(head, topicId, *kind, *skill);
    }
    if (const Attacker* attacker = Find(Attackers, weaponId)) {
        return Make<AttackerLauncher>(head, topicId, *kind, attacker->TankType);
    }
    // Chosen by type, not by id: another weapon of this type would also get the range of the
    // mortar.
    if (kind->Type == SubAimingRadius) return Make<MortarLauncher>(head, topicId, *kind);
    return Make<Launcher>(head, topicId, *kind);
}

}  // namespace Game
