/*
 * The resting state between a button's other states: a drag command leads from here to the garage
 * state, a battle command to an executing state, and both come back here. Entering it disables the
 * button and empties its slots, so no energy carries over into the next battle.
 */
#include "defence/weapon_button/idle_state.h"

#include "defence/weapon_button/executing_states.h"
#include "defence/weapon_button/garage_dragging_state.h"
#include "defence/weapon_button/ramvel_weapon_button.h"

namespace Game {

RamvelWepBtnIdleState::RamvelWepBtnIdleState(RamvelWeaponButton& button) : State(false), _button(button) {
    Bind(&RamvelWepBtnIdleState::ProcessTankCommand);
    Bind(&RamvelWepBtnIdleState::ProcessRamvelCommand);
}

void RamvelWepBtnIdleState::OnEnter() {
    _button.SetEnabled(false);
    _button.Reset();
}

Ref<IState> RamvelWepBtnIdleState::ProcessTankCommand(const TankCommand& command) {
    // The dragging state takes the finder by reference, so a command without one cannot start it.
    if (command.EnableDragging != true || !command.DraggableFinder) return Retain;
    return Make<RamvelWepBtnGarageDraggingState>(_button, *command.DraggableFinder);
}

Ref<IState> RamvelWepBtnIdleState::ProcessRamvelCommand(const RamvelCommand& command) {
    // No turret carries a weapon that is in the garage, so its button sits the battle out.
    if (command.ExecuteWeaponBtn != true || !command.PartnerTanks || !_button.IsEquipped()) return Retain;
    return CreateExecutingState(_button, *command.PartnerTanks);
}

}  // namespace Game
