#pragma once

#include <string>
#include <vector>

#include "data/game_namespace.h"
#include "data/weapon_kinds.h"
#include "framework/qor_movie_clip.h"

namespace Game {

class IAmmo;
class IPilot;

/// Whether the turret first stops the tank and aims, and afterwards waits for the shot to end.
constexpr bool IsAimed(WeaponType type) { return type > WeaponType::SubNormal; }

/// One shot, as the turret has aimed it. Positions are on the map.
struct LaunchAmmoConfig {
    /// The ammunition's topic, the same on every device.
    std::string AmmoId;
    float AimingRadian = 0;
    /// The muzzle.
    Vector2 LaunchPosition;
    Vector2 VehiclePosition;
};

/// The flash or the charge that the turret shows at a launch. The launcher owns the clip.
struct LauncherEffectConfig {
    Ref<QorMovieClip> EffectClip;
    /// Along the barrel.
    float HorizontalOffset = 0;
};

/// A launcher in one of a turret's slots.
///
/// The turret owns its launchers and a launcher owns its ammunition; disposing one disposes what it owns. So a launcher
/// may keep a plain `TankHead&`, and through it reach the tank and the pilot even while they are being disposed, when
/// `IPilot::Vehicle` is already null.
class IEquipment : public virtual Object {
public:
    virtual const std::string& TopicId() const = 0;
    virtual const std::string& WeaponId() const = 0;
    virtual IPilot* Owner() const = 0;
    virtual WeaponType Type() const = 0;

    virtual int CoolDownDuration() const = 0;
    virtual int MaxAmmoCount() const = 0;
    virtual int RequiredEnPerLaunch() const = 0;
    /// Null when the launch shows nothing on the turret.
    virtual const LauncherEffectConfig* EffectConfig() const = 0;

    /// What it has launched that still exists, oldest first. A wrecked tank is kept until this is empty.
    virtual const std::vector<Ref<IAmmo>>& LaunchedAmmos() const = 0;
    int LaunchedAmmoCount() const { return static_cast<int>(LaunchedAmmos().size()); }

    virtual bool CanLaunch() const = 0;
    /// Runs on every device. After an aimed shot the turret waits for `TankHead::TriggerLockOperation(false)`.
    virtual void LaunchAmmo(const LaunchAmmoConfig& config) = 0;
    virtual void PlayLaunchSound() = 0;
    /// Takes a spent piece off the list and disposes it.
    virtual void Recycle(IAmmo& ammo) = 0;
};

/// What a launcher of the type `SubAimingRadius` also answers: its shells land on a circle round the tank.
class ISubAimingRadius {
public:
    virtual float FireRadius() const = 0;
    /// Whether a shell's blast can reach that point.
    virtual bool IsInAttackRange(Vector2 enemyPos) const = 0;

protected:
    ~ISubAimingRadius() = default;
};

}  // namespace Game
