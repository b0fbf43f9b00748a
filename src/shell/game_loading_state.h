#pragma once

#include "data/game_namespace.h"
#include "framework/state.h"

namespace Game {

class QorGame;

/// Loads the pictures that all modes share, and goes straight on to the login.
class GameLoadingState final : public State {
public:
    explicit GameLoadingState(QorGame& game) : State(false), _game(game) {}

private:
    void OnEnter() override;

    QorGame& _game;
};

}  // namespace Game
