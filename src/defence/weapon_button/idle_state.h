#pragma once

#include "data/commands.h"
#include "framework/state.h"

namespace Game {

/// A weapon button outside battle and garage: empty, and deaf to touches.
class RamvelWepBtnIdleState final : public State {
public:
    explicit RamvelWepBtnIdleState(RamvelWeaponButton& button);

private:
    void OnEnter() override;
    Ref<IState> ProcessTankCommand(const TankCommand& command);
    Ref<IState> ProcessRamvelCommand(const RamvelCommand& command);

    RamvelWeaponButton& _button;
};

}  // namespace Game
