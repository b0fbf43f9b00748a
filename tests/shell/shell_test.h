#pragma once

#include "support/game_test.h"
#include "support/scripted_rooms.h"

namespace Game {

/// The game with a room service that the test speaks for.
class ShellTest : public GameTest {
protected:
    ShellTest() : GameTest({.Rooms = std::make_shared<ScriptedRooms>()}) {}

    ScriptedRooms& Rooms() { return static_cast<ScriptedRooms&>(Device().Rooms()); }

    template <class Condition>
    int FramesUntil(Condition condition) {
        int frames = 0;
        for (; !condition() && frames < 1000; ++frames) Step();
        return frames;
    }
};

}  // namespace Game
