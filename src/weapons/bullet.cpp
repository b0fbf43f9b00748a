/*
 * Runs a bullet through two states, flight and explosion. The flight state moves it each tick,
 * then checks its range and its contacts, and turns the first reason to stop into an explosion
 * type. The explosion state takes the bullet off the map and chooses sound and effect by that
 * type. The subclasses reuse all of this with other numbers.
 */
#include "weapons/bullet.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/movable_checkers.h"
#include "weapons/explode_state.h"
#include "weapons/weapon_effects.h"

namespace Game {
namespace {

enum class BulletExplodeType {
    OutOfRange,  ///< Off the map.
    HitIron,
    HitSomething,  ///< Other ground that stops it.
    Collide,
    Destroy,  ///< At the end of its range.
};

class BulletExplodeState final : public AbstractAmmoExplodeState {
public:
    BulletExplodeState(Bullet& bullet, BulletExplodeType type) : AbstractAmmoExplodeState(bullet, false), _type(type) {}

private:
    void OnEnter() override {
        // It leaves the map first, whatever the type, so a spent bullet is no collider while its
        // effect plays.
        _ammo.LeaveMap();
        switch (_type) {
            // Beyond the map there is nothing to show, so it ends at once without sound or effect.
            case BulletExplodeType::OutOfRange: _ammo.TriggerRecycle(); break;
            case BulletExplodeType::HitIron: Strike("snd_hit_iron"); break;
            case BulletExplodeType::HitSomething:
            case BulletExplodeType::Collide: Strike("snd_bullet_hit"); break;
            case BulletExplodeType::Destroy: AwaitEffect("eff_bulletDestroy"); break;
        }
    }

    void Strike(const std::string& soundName) {
        WeaponSounds::Play(soundName, _ammo.CurrentLocation());
        ShowHitFlash();
    }

    const BulletExplodeType _type;
};

class BulletFlyState final : public AbstractAmmoContactState {
public:
    explicit BulletFlyState(Bullet& bullet) : AbstractAmmoContactState(bullet), _bullet(bullet) {}

private:
    void OnEnter() override {
        _bullet.FaceAim();
        _bullet.EnterMap();
    }

    Ref<IState> OnEnterTime() override {
        // The order matters: a bullet that is stopped on the last step of its range counts as a
        // hit, not as spent.
        if (_bullet.Move(_bullet.Aim(), DeltaTime())) return Explode(WhatBlocks());
        // The distance is measured afresh from the launch point instead of being summed up, which
        // is enough because the flight is straight.
        if (Distance(_bullet.LaunchPosition(), _bullet.GetPosition()) >= _bullet.ShootingRange()) {
            return Explode(BulletExplodeType::Destroy);
        }
        // A bullet that survives the trade flies on. If the blow has disposed this state,
        // TradeBlows returns false, and nothing below the loop touches the bullet.
        for (ICollider* other : NewContacts(/*stopAtFirst=*/true)) {
            if (TradeBlows(*other)) return Explode(BulletExplodeType::Collide);
        }
        return Retain;
    }

    Ref<IState> OnDamaged(float damage, ICollider*) override {
        // Unlike the default answer, a hit costs the bullet hit points; it ends only when none are
        // left.
        return _bullet.ReduceHp(damage) ? Explode(BulletExplodeType::Collide) : Retain;
    }

    BulletExplodeType WhatBlocks() const {
        const TileMapManager& map = TileMapManager::Current();
        // The map's bounds are tested before the tile is looked up, since only a position inside
        // has a tile to ask about.
        if (!map.IsPositionInsideMap(_bullet.GetPosition())) return BulletExplodeType::OutOfRange;
        const bool isIron = map.IsTileLocContainsProperty(_bullet.CurrentLocation(), TileProperty::IronBrick);
        return isIron ? BulletExplodeType::HitIron : BulletExplodeType::HitSomething;
    }

    Ref<IState> Explode(BulletExplodeType type) const { return Make<BulletExplodeState>(_bullet, type); }

    Bullet& _bullet;
};

}  // namespace

// The range is converted from tiles into map units: 10 tiles of width 40 would give 400. The
// flight is activated in the body, once the range it relies on has been set.
Bullet::Bullet(Launcher& launcher, const LaunchAmmoConfig& config, const Model& model)
    : AbstractAmmo(launcher, config, {model.Art, CollisionLayer::Middle, model.Speed},
                   std::make_unique<StraightFlyableChecker>()),
      _shootingRange(model.RangeInTiles * TileMapManager::Current().TileWidth()) {
    Activate(Make<BulletFlyState>(*this));
}

}  // namespace Game
