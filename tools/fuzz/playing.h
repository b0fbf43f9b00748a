#pragma once

#include <functional>

#include "fuzz.h"
#include "playtest/playtest.h"

namespace Fuzz {

/// Starts a game, lets `play` play it and quits. An object that outlives the game is a finding.
void WithGame(const Game::PlaytestOptions& options, const std::function<void(Game::Playtest&)>& play);
/// Runs the frames and lays out the picture. An error that has left a frame is a finding.
void Play(Game::Playtest& game, int frames);

}  // namespace Fuzz
