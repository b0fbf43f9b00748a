#pragma once

#include "weapons/ammo.h"

namespace Game {

/// Flies straight, and bursts into a ring that does the damage.
class BurstingAmmo : public AbstractAmmo {
public:
    RemoteMessageType ExplodeMessage() const { return _explodeMessage; }
    /// For every frame of the flight.
    virtual void Grow() {}

protected:
    BurstingAmmo(Launcher& launcher, const LaunchAmmoConfig& config, const char* art, float speed,
                 RemoteMessageType explodeMessage);

private:
    const RemoteMessageType _explodeMessage;
};

/// A giant shuriken, which unfolds from nothing as it flies.
class FumaShuriken final : public BurstingAmmo {
public:
    FumaShuriken(Launcher& launcher, const LaunchAmmoConfig& config);

    void Grow() override;
};

class FireBall final : public BurstingAmmo {
public:
    FireBall(Launcher& launcher, const LaunchAmmoConfig& config);
};

}  // namespace Game
