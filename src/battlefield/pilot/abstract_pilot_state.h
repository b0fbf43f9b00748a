#pragma once

#include <vector>

#include "battlefield/pilot/tank_pilot.h"

namespace Game {

class IBattleKey;
class IEquipment;
struct TankCommand;

/// A pilot that thinks for itself: how it picks a target, and launches at it. Such a state ends no later than the tank.
class AbstractPilotState : public State {
protected:
    AbstractPilotState(TankPilot& pilot, bool isTimeAware);

    /// How far the turret strays from the hull's heading when there is nothing to look at.
    virtual float HalfViewableDegree() const { return 60; }
    virtual float CanSeeDistance() const;
    /// For every weapon, nearest first.
    virtual std::vector<IBattleKey*> AttackEnemies() const;
    virtual void StopMove() {}

    /// Fires at the nearest enemy in sight, or else looks around. Subclasses run it on a delay.
    virtual void LaunchMainWeapon();
    void LookAround();

    /// These answer the type of what was launched, or `None`.
    WeaponType LaunchSubWeapon(WeaponEquipIndex slot);
    /// Launches if the weapon is ready and has a target that suits it.
    virtual WeaponType PreLaunchSubWeapon(WeaponEquipIndex slot, const IEquipment& equipment);

    // An aimed weapon takes two orders: one to stop and aim, and a moment later one to fire.
    void AimLaser(WeaponEquipIndex slot, EightWay direction, int64_t aimMs);
    void AimAt(WeaponEquipIndex slot, Vector2 position, int64_t aimMs);

    /// Whether the command leaves the pilot nothing to drive: a shutdown, or its own tank's deletion.
    bool EndsControl(const TankCommand& command) const;

    TankPilot& _pilot;
    Tank& _vehicle;

private:
    /// Only the controlling device launches, and nobody is shot at from off the screen, except online.
    bool MayLaunch() const;
    const IBattleKey* FindTarget(const IEquipment& equipment) const;
    void BeginAim(WeaponEquipIndex slot);
    void FireLaser();
    void FireAtAimedPosition();

    EightWay _aimedDirection;
    Vector2 _aimedPosition;
};

}  // namespace Game
