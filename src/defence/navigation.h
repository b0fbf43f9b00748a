#pragma once

#include "data/game_namespace.h"
#include "framework/state.h"

namespace Game {

class GameRamvelState;

/// The screens around the hub that are built on top of this folder.
enum class RamvelScreen { Garage, Settings, Store, Help, TutorialHub };

/// A new sub-state for the host. This is the hub's only way to those screens.
Ref<State> MakeScreen(RamvelScreen screen, GameRamvelState& host);

}  // namespace Game
