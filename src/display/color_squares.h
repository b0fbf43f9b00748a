#pragma once

#include "data/game_namespace.h"
#include "framework/qor_nodes.h"

/// Plain squares to be stretched into backgrounds, fills and shades. Every call makes a new sprite.
namespace Game::ColorSquares {

/// Loads their pictures, at start-up.
void Init();

Ref<QorSprite> White();
Ref<QorSprite> Orange();
Ref<QorSprite> Black();
Ref<QorSprite> Blue();
Ref<QorSprite> Green();
Ref<QorSprite> Red();
Ref<QorSprite> Yellow();
Ref<QorSprite> Transparent();
Ref<QorSprite> DialogWhite();
/// Black, fading downward.
Ref<QorSprite> Shadow();

}  // namespace Game::ColorSquares
