#pragma once

#include "data/constants.h"
#include "scene/node.h"

/// The game's one way to fade and glide. Each call is one frame's step: it closes the share `rate` of the gap, snaps to
/// the target once that leaves less than `minDis`, and answers whether it has arrived.
namespace Game::Easing {

using Constants::DefaultMinDis;
using Constants::DefaultRate;

bool Step(float& value, float target, float rate = DefaultRate, float minDis = DefaultMinDis);

bool Fade(Node& node, float alpha, float rate = DefaultRate, float minDis = DefaultMinDis);
bool Glide(Node& node, Vector2 position, float rate = DefaultRate, float minDis = DefaultMinDis);
bool GlideX(Node& node, float x, float rate = DefaultRate, float minDis = DefaultMinDis);
bool GlideY(Node& node, float y, float rate = DefaultRate, float minDis = DefaultMinDis);
bool Scale(Node& node, float scale, float rate = DefaultRate, float minDis = DefaultMinDis);
bool ScaleX(Node& node, float scale, float rate = DefaultRate, float minDis = DefaultMinDis);
bool ScaleY(Node& node, float scale, float rate = DefaultRate, float minDis = DefaultMinDis);

}  // namespace Game::Easing
