#pragma once

#include "data/game_namespace.h"
#include "data/ramvel_episode.h"
#include "framework/state.h"

namespace QorLib {
class FocusObject;
}

namespace Game {

class DraggableArea;
class GameRamvelState;
class HelpButton;

/// The hub: the castle at rest, from which a swipe leads to a battle, the garage, the store or the settings.
class GameRamvelMainState : public State {
public:
    explicit GameRamvelMainState(GameRamvelState& host);

protected:
    void OnEnter() override;
    void OnExit() override;

    /// What any hub does on entry: selects the episode, saves, and readies camera, dashboard and tanks.
    void SettleIn(RamvelEpisode episode);

    GameRamvelState& _host;
    /// Disposed on exit, if there is one.
    Ref<DraggableArea> _draggingArea;

private:
    void SetDashboard();
    void SetDraggableArea();

    Ref<FocusObject> _focusObject;
    Ref<HelpButton> _helpBtn;
};

}  // namespace Game
