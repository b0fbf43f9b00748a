#pragma once

#include "weapons/chain_bola.h"

namespace Game {

/// The first of a bola's states: preloading, flying out, stopped, pulling back, unloading; or from any of them, broken.
Ref<State> CreateChainBolaPreloadingState(ChainBola& bola);

}  // namespace Game
