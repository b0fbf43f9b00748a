#pragma once

#include "core/signal.h"
#include "defence_screens/game_ramvel_garage_state.h"

namespace Game {

class AbstractPopup;

/// The garage's lesson: put a second tank on the wall, equip a second weapon, and swipe back to the front line.
class GameRamvelGarageTutorialState final : public GameRamvelGarageState {
public:
    using GameRamvelGarageState::GameRamvelGarageState;

private:
    void OnEnter() override;
    void OnExit() override;

    void Explain(Ref<AbstractPopup> popup, Callback afterwards);
    void Tutorial01();
    void WaitForTanks();
    void Tutorial02();
    void WaitForWeapons();
    void Tutorial03();

    Ref<AbstractPopup> _popup;
};

}  // namespace Game
