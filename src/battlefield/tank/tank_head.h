#pragma once

#include <vector>

#include "battlefield/tank/equipment.h"
#include "display/stateful_nodes.h"

namespace Game {

class Tank;
struct WeaponSetModel;

/// A tank's turret: it carries the launchers, turns toward the pilot's aim and fires. It hears all that is posted to
/// its tank, and is disposed with it.
class TankHead final : public StatefulContainer {
public:
    TankHead(Tank& vehicle, const WeaponSetModel& weaponSet);

    /// Good for as long as the turret is, its disposal included.
    Tank& Vehicle() const { return _vehicle; }

    /// In slot order, the main weapon first.
    const std::vector<Ref<IEquipment>>& Equipments() const { return _equipments; }
    /// Null for a slot that this turret does not have.
    IEquipment* Equipment(WeaponEquipIndex slot) const;
    /// Disposes the present launchers, and with them their ammunition.
    void SetEquipments(const WeaponSetModel& weaponSet);
    bool HasLaunchedAmmo() const;

    /// Neither aiming, nor waiting for an aimed shot to end, nor shut down.
    bool IsReadyToFire() const;
    /// The number of the latest launch, which is part of its ammunition's id.
    int LaunchCount() const { return _launchCount; }
    void SyncLaunchCount(int count) { _launchCount = count; }
    /// The muzzle, on the map.
    Vector2 LaunchPosition() const;

    /// Turns without easing.
    void Face(float degrees);
    /// Plays the clip on the barrel. One that does not loop removes itself; one that does is the launcher's to remove.
    void AddEffect(const LauncherEffectConfig* effect);

    /// True holds the tank still; false frees it and ends the turret's wait for a shot. Nothing is posted once the
    /// tank's disposal has begun.
    void TriggerLockOperation(bool isLock);
    void TriggerFastIncreaseEn();

private:
    void OnDispose() override;
    void DisposeEquipments();

    Tank& _vehicle;
    Ref<QorSprite> _launcherSprite;
    std::vector<Ref<IEquipment>> _equipments;
    int _launchCount = 0;
};

}  // namespace Game
