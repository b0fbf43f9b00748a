#pragma once

#include "modes/base_tank_battle_state.h"

namespace Game {

/// The free battle: the player among thirty computer tanks in four teams. Each one that falls is replaced, and the
/// fight goes on until the player leaves.
class GameSinglePlayerState final : public BaseTankBattleState {
public:
    GameSinglePlayerState(QorGame& game, std::string mapResourceName);

private:
    void OnEnter() override;
    void Update() override;
    void AddComputerTank();

    const std::string _mapResourceName;
};

}  // namespace Game
