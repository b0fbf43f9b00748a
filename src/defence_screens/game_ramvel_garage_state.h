#pragma once

#include "data/game_namespace.h"
#include "framework/state.h"

namespace QorLib {
class FocusObject;
}

namespace Game {

class DraggableArea;
class GameRamvelState;
class HelpButton;

/// Where the player moves tanks and weapons from tile to tile. There is no swiping back to an unmanned wall.
class GameRamvelGarageState : public State {
public:
    explicit GameRamvelGarageState(GameRamvelState& host);

    // These go by the saved tiles, so a piece that is being carried still counts where it came from.
    bool CheckEquippedTankCountGreaterOrEqualTo(int checkCount) const;
    bool CheckEquippedWepBtnCountGreaterOrEqualTo(int checkCount) const;

protected:
    void OnEnter() override;
    void OnExit() override;

    /// Moves the camera down to the garage and the info panel out of the way.
    void ShowGarage();
    void SwitchTankDraggables(bool areDraggable) const;
    void SwitchWepBtnDraggables(bool areDraggable) const;

    GameRamvelState& _host;
    /// Disposed on exit, if there is one.
    Ref<DraggableArea> _draggingArea;

private:
    void SwitchDraggables(bool areDraggable) const;
    void SetDraggableArea();
    void TryToLeave();

    Ref<FocusObject> _focusObject;
    Ref<HelpButton> _helpBtn;
};

}  // namespace Game
