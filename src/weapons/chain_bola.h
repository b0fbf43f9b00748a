#pragma once

#include <vector>

#include "weapons/ammo.h"

namespace Game {

/// A spiked ball on a chain. It ploughs out through everything, rests, and hits again at half strength as it is wound
/// back in. Its tank stands still throughout, and shutting the tank down breaks it.
class ChainBola final : public AbstractAmmo {
public:
    static constexpr const char* Art = "ammo_chainBola";

    ChainBola(Launcher& launcher, const LaunchAmmoConfig& config);

    /// Pays links out or takes them in, until the chain reaches from the muzzle to the ball.
    void SetAndAdjustChains();
    void ClearAllChains();

private:
    void OnDispose() override;
    void GenerateChain(Vector2 position);

    /// From the muzzle outward.
    std::vector<Ref<QorSprite>> _chains;
};

}  // namespace Game
