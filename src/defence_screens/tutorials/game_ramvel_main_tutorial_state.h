#pragma once

#include "core/signal.h"
#include "defence/game_ramvel_main_state.h"

namespace Game {

class AbstractPopup;

/// Stands in for the hub while lessons remain. It shows the swipe that leads to the next one, and accepts no other.
class GameRamvelMainTutorialState final : public GameRamvelMainState {
public:
    using GameRamvelMainState::GameRamvelMainState;

private:
    /// One of the area's `OnDrag...` members.
    using Swipe = DraggableArea& (DraggableArea::*)(Callback);

    void OnEnter() override;
    void OnExit() override;

    void ChooseLesson();
    template <class Popup, class Screen>
    void Teach(Swipe swipe);
    void ShowClosingNotice();

    Ref<AbstractPopup> _popup;
};

}  // namespace Game
