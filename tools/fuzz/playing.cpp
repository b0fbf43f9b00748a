/*
 * Runs a game for a target and checks after each batch of frames that no error was counted and
 * that the stage can still be drawn.
 */
#include "playing.h"

#include "platform/draw_list.h"
#include "scene/stage.h"

namespace Fuzz {

using namespace Game;

void WithGame(const PlaytestOptions& options, const std::function<void(Playtest&)>& play) {
    const int objectsBefore = Object::LiveCount();
    {
        Playtest game(options);
        play(game);
        Play(game, 1);
    }
    // The block above has destroyed the game, so whatever still counts was left behind.
    Object::FreeUnheld();
    Require(Object::LiveCount() == objectsBefore, "no object outlives the game");
}

void Play(Playtest& game, int frames) {
    game.Step(frames);
    Require(game.ErrorCount() == 0, "no error leaves a frame");
    DrawList picture;
    Stage::Instance().Render(picture);
}

}  // namespace Fuzz
