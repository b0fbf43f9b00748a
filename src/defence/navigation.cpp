#include "defence/navigation.h"

#include "defence/game_ramvel_main_state.h"

namespace Game {

Ref<State> MakeScreen(RamvelScreen, GameRamvelState& host) { return Make<GameRamvelMainState>(host); }

}  // namespace Game
