/*
 * Sends a blade straight on from the muzzle and damages what it newly touches, until it meets the
 * wall or can fly no further. The flying state then gives way to the explode state, which takes
 * the blade off the map and recycles it when the hit flash has played.
 */
#include "weapons/double_moon_slash.h"

#include "battlefield/movable_checkers.h"
#include "weapons/explode_state.h"
#include "weapons/targets.h"
#include "weapons/weapon_effects.h"

namespace Game {
namespace {

class DoubleMoonSlashExplodeState final : public AbstractAmmoExplodeState {
public:
    explicit DoubleMoonSlashExplodeState(DoubleMoonSlash& slash) : AbstractAmmoExplodeState(slash, false) {}

private:
    void OnEnter() override {
        _ammo.LeaveMap();
        ShowHitFlash();
    }
};

class DoubleMoonSlashFlyingState final : public AbstractAmmoContactState {
public:
    explicit DoubleMoonSlashFlyingState(DoubleMoonSlash& slash) : AbstractAmmoContactState(slash), _slash(slash) {}

private:
    void OnEnter() override {
        _slash.FaceAim();
        _slash.EnterMap();
    }

    Ref<IState> OnEnterTime() override {
        // It leaves the blade as a wide sweep, and draws itself together.
        _slash.SetHeight(MathUtils::SrcFollowTarget(_slash.Height(), _slash.Width(), 0.05f, 0.1f));
        if (!_slash.FlyOnInView(DeltaTime())) return Make<DoubleMoonSlashExplodeState>(_slash);

        // New for each frame: one frame's contacts share it, and a hit on the wall ends the flight
        // in that same frame.
        WallOnce wall;
        for (ICollider* other : NewContacts()) {
            if (!wall.Admits(*other)) continue;
            if (!IsAmmo(*other)) WeaponEffects::Play(WeaponEffects::HitStar, other->GetPosition());
            _slash.DamageTo(*other);
            if (IsDisposed()) return Retain;
        }
        // Asked after the loop, so whatever else was touched in the frame of the wall hit is
        // damaged too.
        return wall.HasHitWall() ? Make<DoubleMoonSlashExplodeState>(_slash) : Retain;
    }

    DoubleMoonSlash& _slash;
};

}  // namespace

DoubleMoonSlash::DoubleMoonSlash(Launcher& launcher, const LaunchAmmoConfig& config)
    : AbstractAmmo(launcher, config, {.Art = "ammo_2moonSlash", .StayLayer = CollisionLayer::Upper, .Speed = 5.5f},
                   std::make_unique<StraightFlyableChecker>()) {
    Activate(Make<DoubleMoonSlashFlyingState>(*this));
}

}  // namespace Game
