#pragma once

#include "battlefield/collision.h"
#include "support/battle_test.h"
#include "weapons/ammo.h"

namespace Game {

/// Every weapon that makes ammunition of its own.
inline const std::vector<std::string> Arsenal{"Bullet",          "Knife",    "Shuriken",     "Missile",
                                              "HardMissile",     "FireBall", "FumaShuriken", "Mortar",
                                              "DoubleMoonSlash", "Landmine", "Laser",        "ChainBola"};

/// Gives no orders. Whether this device decides for it is up to the test.
class Gunner final : public AbstractPilot {
public:
    Gunner(std::string topicId, int teamId) : AbstractPilot(std::move(topicId), teamId) {}

    bool IsController() const override { return IsHere; }

    bool IsHere = true;
};

/// A shooting range. A shooter carries its weapon in the first sub-weapon slot.
class WeaponTest : public BattleTest {
protected:
    static constexpr float Tile = 80;
    static constexpr float FullHp = 100;
    static constexpr int Ours = 0;
    static constexpr int Theirs = 1;

    /// Every cool-down has passed when this returns.
    void StartRange(const MapSketch& sketch, GamePlayMode mode = GamePlayMode::Single);
    void WaitOutCoolDowns() { Wait(15'100); }
    static MapSketch OpenField(int columns, int rows) { return MapSketch(rows, std::string(columns, '.')); }

    Ref<Tank> AddShooter(const std::string& weaponId, Vector2Int tile, int teamId = Ours);
    static Gunner& GunnerOf(const Tank& tank) { return dynamic_cast<Gunner&>(*tank.Owner()); }
    static IEquipment& LauncherOf(const Tank& tank) { return *tank.Head().Equipment(WeaponEquipIndex::Sub01); }

    /// Gives the orders that a pilot would. Answers the shot, or null when the launcher lists none.
    static Ref<AbstractAmmo> Fire(Tank& tank, EightWay direction = EightWay::Right);
    /// Runs until the shot is gone, and answers how many milliseconds that took.
    int Finish(const AbstractAmmo& ammo);
    /// Milliseconds until the condition holds.
    int TimeUntil(const std::function<bool()>& condition);

    static void Hurt(const ICollider& target, float damage, ICollider& hitter);
    static float Loss(const Tank& tank) { return FullHp - tank.Hp(); }
    int TimesPlayed(const std::string& soundName) { return Device().Audio().TimesPlayed("Audio/" + soundName); }

    /// Listens for what the castle wall loses from now on.
    void WatchWall() { _wallNews = &Overhear<GameCommand>(Constants::QorGameTopicId); }
    std::vector<float> WallHits() const;

private:
    int _gunnerCount = 0;
    const std::vector<GameCommand>* _wallNews = nullptr;
};

}  // namespace Game
