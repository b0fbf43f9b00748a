#pragma once

#include <memory>

#include "framework/engine.h"

namespace Game {

class GameServices;

/// The whole game on whichever platform is running: making it starts the game, destroying it quits.
class MainEntry {
public:
    /// Raises an error that names the cause when a resource is missing or damaged.
    MainEntry();
    ~MainEntry();

    void Step() { _engine.Step(); }
    QorLib::Engine& GetEngine() { return _engine; }

private:
    QorLib::Engine _engine;
    std::unique_ptr<GameServices> _services;
};

}  // namespace Game
