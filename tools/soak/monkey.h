#pragma once

#include <random>

#include "playtest/playtest.h"

namespace Game::Soak {

/// Three fingers and no plan. It is drawn to labels and pieces, or it would seldom get past a screen's surface.
class Monkey {
public:
    Monkey(Playtest& game, uint64_t seed) : _game(game), _dice(seed) {}

    /// One gesture or pause. Fingers may stay down into the next.
    void Act();
    void LiftFingers();
    /// One try at what a player would do to get out of here. False at the hub and on the cover, with nothing open.
    bool HeadHome();

private:
    int Roll(int min, int max) { return std::uniform_int_distribution(min, max)(_dice); }
    const auto& Pick(const auto& list) { return list[Roll(0, static_cast<int>(std::size(list)) - 1)]; }
    Vector2 Anywhere();
    Vector2 Somewhere(const GameView& view);
    void Stroke(Vector2 from, Vector2 to, int finger);
    void DragPiece(const GameView& view);

    void Dismiss(const GameView& view);
    void ManTheWall(const GameView& view);

    Playtest& _game;
    std::mt19937_64 _dice;
};

}  // namespace Game::Soak
