#pragma once

#include "battlefield/tank/base_ramvel_dragging_state.h"

namespace Game {

class Tank;

/// A tank in the garage, free to be carried to a defence or a garage tile. It is shut down while it is in the air.
class TankMainRamvelDraggingState final : public BaseRamvelDraggingState {
public:
    TankMainRamvelDraggingState(Tank& vehicle, IDraggableFinder& finder);

private:
    void OnEnter() override;
    void OnExit() override;
    void OnDragBegin() override;
    bool OnDragEnd() override;
    void OnPullbackEnd() override { Land(); }
    void OnLeaveDraggingState() override;
    bool IsTileAbleToSetUp(Vector2Int tile) const override;
    Ref<QorSprite> CreateRollingHighlight() override;

    void Land();

    Tank& _vehicle;
    bool _isInTheAir = false;
};

}  // namespace Game
