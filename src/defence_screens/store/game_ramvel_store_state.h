#pragma once

#include "data/game_namespace.h"
#include "framework/state.h"

namespace Game {

class DraggableArea;
class GameRamvelState;
class StoreViewPage;

/// Slides the store's page in over the hub, turns swipes into tab changes, and slides it out again.
class GameRamvelStoreState final : public State {
public:
    explicit GameRamvelStoreState(GameRamvelState& host) : _host(host) {}

private:
    void OnEnter() override;
    void OnExit() override;

    /// One frame of either slide. True on arrival.
    bool SlideToward(float x, float alpha);
    void SlideIn();
    void GoBack();
    void OnClose();
    void StopTakingOrders();
    void BeginSlideOut();
    void SlideOut();

    GameRamvelState& _host;
    Ref<StoreViewPage> _storePage;
    Ref<DraggableArea> _draggingArea;
};

}  // namespace Game
