#pragma once

#include "playtest/castle_robot.h"
#include "playtest/castle_steps.h"

namespace Game {

inline constexpr int BusiestMission = 43;

/// From the start of the program to the hub, with every place on the wall filled.
inline void PrepareBusiestMission(Playtest& game) {
    constexpr int Fortune = 10'000'000;
    game.WaitForCover();
    game.SetTutorialsDone();
    game.SetGold(Fortune);
    game.SetTStones(Fortune);
    game.SetExp(Fortune);
    game.SetMission(BusiestMission);
    CastleSteps::EnterCastle(game);
    CastleRobot::Prepare(game);
}

}  // namespace Game
