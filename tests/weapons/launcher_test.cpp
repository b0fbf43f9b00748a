/*
 * Checks what happens up to the moment of a launch: equipping a weapon by its id, the conditions
 * under which a launcher lets a shot go, and what a launch sets off besides the shot. A test
 * starts a battle, adds a tank and calls Fire, which posts the orders and answers null when the
 * launcher lists no new shot. StartRange lets the cool-downs pass first, whereas StartBattleOn
 * leaves them running, so the choice between the two is part of what is tested.
 */
#include "battlefield/pilot/ai_pilot.h"
#include "data/ramvel_tank_type.h"
#include "data/tank_models.h"
#include "shell/seams.h"
#include "weapon_test.h"
#include "weapons/weapon_data_chart.h"
#include "weapons/weapon_image_view.h"

namespace Game {
namespace {

using Launchers = WeaponTest;

TEST_F(Launchers, EveryWeaponInTheChartHasALauncherAndThoseForSaleHaveAPicture) {
    // The loop equips whatever the chart holds, and an attacker such as NinjaAttacker is refused
    // outside the castle defence, so this has to be a Ramvel battle.
    StartBattleOn(OpenField(3, 3), GamePlayMode::Ramvel);
    int forSale = 0;
    for (const EquipmentData& row : WeaponDataChart::All()) {
        const Ref<Tank> tank = AddShooter(std::string(row.WeaponId), {1, 1});
        EXPECT_EQ(LauncherOf(*tank).WeaponId(), row.WeaponId);
        EXPECT_EQ(LauncherOf(*tank).TopicId(), tank->Head().TopicId() + "_E_Sub01");
        if (row.RamvelStorePrice == EquipmentData::NotForSale) continue;
        ++forSale;
        EXPECT_EQ(WeaponImageView::Create(row.WeaponId)->ChildCount(), 3);
        const auto bare = WeaponImageView::WithoutBackground(row.WeaponId);
        EXPECT_EQ(bare->ChildCount(), 2);
        EXPECT_GT(std::min(bare->Width(), bare->Height()), Tile / 2);
    }
    // A fixed count also catches a chart whose rows are all skipped above, in which case the
    // picture checks would pass without having run.
    EXPECT_EQ(forSale, 8);
}

TEST_F(Launchers, WhatCannotBeIsAnError) {
    StartBattleOn(OpenField(3, 3));
    TankHead& head = AddShooter("Bullet", {1, 1})->Head();
    EXPECT_THROW(WeaponDataChart::Get("bullet"), std::out_of_range);
    EXPECT_THROW(WeaponImageView::Create("Bullet"), std::runtime_error);
    EXPECT_THROW(head.SetEquipments({.weapons = {"Catapult"}}), std::runtime_error);
    EXPECT_THROW(head.SetEquipments({.weapons = {"NinjaAttacker"}}), std::runtime_error)
        << "outside the castle defence";
}

TEST_F(Launchers, ALaunchNeedsAFreePlaceACoolBarrelAndEnergy) {
    StartRange(OpenField(30, 3));
    const Ref<Tank> gun = AddShooter("Bullet", {1, 0});
    const auto first = Fire(*gun);
    // With the first shot these make four live ones, which fill the launcher; the fifth is refused
    // until recycling the first gives its place back.
    for (int more = 0; more < 3; ++more) EXPECT_TRUE(Fire(*gun));
    EXPECT_FALSE(Fire(*gun));
    first->TriggerRecycle();
    EXPECT_TRUE(Fire(*gun));

    const Ref<Tank> rack = AddShooter("Missile", {1, 2});
    ASSERT_TRUE(Fire(*rack));
    // The barrel has to be cool before energy is tested, or the refusal below could come from the
    // cool-down instead.
    EXPECT_NEAR(TimeUntil([&] { return LauncherOf(*rack).CanLaunch(); }), 2500, 17);
    // Leaves exactly 34 energy, which is too little. Adding 1.5 makes 35.5, and the 0.5 left after
    // the launch shows that a missile costs 35.
    rack->ReduceEn(rack->En() - 34);
    EXPECT_FALSE(Fire(*rack));
    rack->IncreaseEn(1.5f);
    EXPECT_TRUE(Fire(*rack));
    EXPECT_NEAR(rack->En(), 0.5f, 0.01f);
}

TEST_F(Launchers, TheCastlesDefendersNeedOnlyAReadyTurret) {
    StartBattleOn(OpenField(9, 9), GamePlayMode::Ramvel);
    const Ref<Tank> defender = AddShooter("HardMissile", {1, 1});
    // Nothing waits between these launches, so a cool-down would already make the second one fail.
    for (int launch = 0; launch < 25; ++launch) EXPECT_TRUE(Fire(*defender));
    EXPECT_FALSE(Fire(*AddShooter("HardMissile", {7, 7}, Theirs))) << "a battle starts with a cool-down";
    defender->Shutdown();
    EXPECT_FALSE(LauncherOf(*defender).CanLaunch());
}

TEST_F(Launchers, SpecialSkillsComeAtTheirOddsAndOnlyInTheCastleDefence) {
    const struct {
        const char* Weapon;
        GamePlayMode Mode;
        int Percentage;
        float SkillDamage;
    } cases[] = {
        {"Knife", GamePlayMode::Ramvel, 10, 5},
        {"RamvelEnemyKingKnife", GamePlayMode::Ramvel, 30, 5},
        {"ShurikenWithFumaSkill", GamePlayMode::Ramvel, 30, 6},
        {"RamvelEnemyKingShuriken", GamePlayMode::Ramvel, 42, 6},
        {"RamvelEnemyKingKnife", GamePlayMode::Single, 0, 0},
    };
    for (const auto& [weapon, mode, percentage, skillDamage] : cases) {
        SCOPED_TRACE(weapon);
        StartBattleOn(OpenField(9, 3), mode);
        const Ref<Tank> tank = AddShooter(weapon, {1, 1});
        for (int launch = 0; launch < 500; ++launch) {
            // A skill is not among the launcher's listed shots, so Fire answers null for it and it
            // stays on the field, while ordinary shots are cleared away at once.
            if (const auto ordinary = Fire(*tank)) ordinary->TriggerRecycle();
        }
        std::vector<ICollider*> skills = CollisionManager::GetAllCollider(nullptr);
        std::erase(skills, tank.Get());
        // Dividing by 5 turns a count out of 500 launches into a percentage: 50 skills left over
        // give 10. Odds of 10 therefore accept 25 to 79 skills, while odds of 0 get no tolerance.
        EXPECT_NEAR(static_cast<int>(skills.size()) / 5, percentage, percentage ? 5 : 0);
        for (const ICollider* skill : skills) ASSERT_EQ(skill->Damage(), skillDamage);

        tank->Head().SetEquipments(WeaponSetModel::Dummy);
        EXPECT_EQ(CollisionManager::GetAllCollider(nullptr).size(), 1u) << "the skills end with their launcher";
    }
}

TEST_F(Launchers, TheComputersMainWeaponIsSilentButNotItsMissiles) {
    StartRange(OpenField(9, 3));
    Fire(*AddTank(Make<AiPilot>(Ours), {1, 0}, {.Weapons = {"DummyMain", "Bullet"}}));
    Fire(*AddTank(Make<AiPilot>(Ours), {1, 1}, {.Weapons = {"DummyMain", "Missile"}}));
    EXPECT_EQ(TimesPlayed("snd_bullet"), 0);
    EXPECT_EQ(TimesPlayed("snd_missile_fire"), 1);
    // The same weapon fired by a Gunner does sound, which proves that the zero above means silence
    // and not a misspelt sound name.
    Fire(*AddShooter("Bullet", {1, 2}));
    EXPECT_EQ(TimesPlayed("snd_bullet"), 1);
}

TEST_F(Launchers, AttackersAskTheBattleForATankAndDummiesDoNothing) {
    StartBattleOn(OpenField(3, 3), GamePlayMode::Ramvel);
    // Fixes the place where an attacker starts, so that the request can be compared with a known
    // position.
    Seams::Instance().AttackerStartPos = [] { return Vector2{40, 120}; };
    const auto& requests = Overhear<RamvelTankCommand>(Constants::QorGameTopicId);
    for (const char* weapon : {"TankAttacker", "DummySub", "NinjaAttacker"}) {
        const Ref<Tank> tank = AddShooter(weapon, {1, 1});
        EXPECT_FALSE(Fire(*tank));
        EXPECT_TRUE(tank->Head().IsReadyToFire());
    }
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].AttackerType, RamvelTankType::AttackerNormal);
    EXPECT_EQ(requests[1].AttackerType, RamvelTankType::AttackerNinja);
    EXPECT_EQ(requests[1].CreateTankAttacker, (Vector2{40, 120}));
}

}  // namespace
}  // namespace Game
