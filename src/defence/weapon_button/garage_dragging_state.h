#pragma once

#include "battlefield/tank/base_ramvel_dragging_state.h"

namespace Game {

class RamvelWeaponButton;

/// A weapon button in the garage. It can be carried to a free weapon or garage tile, or onto its like to merge with it.
class RamvelWepBtnGarageDraggingState final : public BaseRamvelDraggingState {
public:
    RamvelWepBtnGarageDraggingState(RamvelWeaponButton& button, IDraggableFinder& finder);

private:
    void OnEnter() override;
    void OnExit() override;
    void OnDragBegin() override;
    bool OnDragEnd() override;
    void OnPullbackEnd() override;
    void OnLeaveDraggingState() override;
    void WhenMyStuffOnLoc(IDraggable& stuff, Vector2Int pullbackLoc) override;
    bool IsTileAbleToSetUp(Vector2Int tile) const override;
    Ref<QorSprite> CreateRollingHighlight() override;

    void AskToMerge(RamvelWeaponButton& kept, Vector2Int pullbackLoc);

    RamvelWeaponButton& _button;
};

}  // namespace Game
