/*
 * Carries out the steps shared by the weapon tests: preparing a range, adding shooters, giving a
 * pilot's orders and measuring time. Orders and damage are posted as messages to the tank's or
 * target's topic, and the result is then read from the launcher or the clock.
 */
#include "weapon_test.h"

#include "framework/time_utils.h"

namespace Game {

void WeaponTest::StartRange(const MapSketch& sketch, GamePlayMode mode) {
    StartBattleOn(sketch, mode);
    _gunnerCount = 0;
    WaitOutCoolDowns();
}

Ref<Tank> WeaponTest::AddShooter(const std::string& weaponId, Vector2Int tile, int teamId) {
    return AddTank(Make<Gunner>("gunner" + std::to_string(++_gunnerCount), teamId), tile,
                   {.Weapons = {"DummyMain", weaponId}, .Hp = FullHp});
}

Ref<AbstractAmmo> WeaponTest::Fire(Tank& tank, EightWay direction) {
    const IEquipment& launcher = LauncherOf(tank);
    const int before = launcher.LaunchedAmmoCount();
    const Vector2 aim = tank.GetPosition() + direction.ToVector2Int().ToVector2() * Tile;

    // This order is enough for a weapon that needs no aiming. The others take a second one, either
    // a direction or the main weapon's trigger, before they fire.
    Post(tank.TopicId(), TankCommand{.LaunchedEquipmentIndex = WeaponEquipIndex::Sub01, .AimingPosition = aim});
    if (launcher.Type() == WeaponType::SubAimingCross) {
        Post(tank.TopicId(), TankCommand{.Direction = direction});
    } else if (IsAimed(launcher.Type())) {
        Post(tank.TopicId(), TankCommand{.LaunchedEquipmentIndex = WeaponEquipIndex::Main, .AimingPosition = aim});
    }
    if (launcher.LaunchedAmmoCount() == before) return nullptr;
    return dynamic_cast<AbstractAmmo*>(launcher.LaunchedAmmos().back().Get());
}

int WeaponTest::Finish(const AbstractAmmo& ammo) {
    // The Ref keeps the shot in memory, so that it can still be asked after it has been disposed.
    return TimeUntil([held = Ref<const AbstractAmmo>(&ammo)] { return held->IsDisposed(); });
}

int WeaponTest::TimeUntil(const std::function<bool()>& condition) {
    const int64_t start = TimeUtils::NowMilliseconds();
    EXPECT_TRUE(WaitUntil(condition, 20'000)) << "it never happened";
    return static_cast<int>(TimeUtils::NowMilliseconds() - start);
}

void WeaponTest::Hurt(const ICollider& target, float damage, ICollider& hitter) {
    Post(target.TopicId(), DamageCommand{.DamageValue = damage, .Hitter = &hitter});
}

std::vector<float> WeaponTest::WallHits() const {
    std::vector<float> hits;
    // WatchWall must have been called before, since _wallNews is null until then.
    for (const GameCommand& news : *_wallNews) {
        if (news.CastleWallAttacked > 0) hits.push_back(news.CastleWallAttacked);
    }
    return hits;
}

}  // namespace Game
