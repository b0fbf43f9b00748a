#pragma once

#include <string>
#include <vector>

#include "core/geometry.h"
#include "data/game_namespace.h"

namespace Game {

struct ShownLabel {
    std::string Text;
    Rect Bounds;  ///< In stage points.
};

/// What there is to read on the stage, from back to front: no label that is empty, hidden, faded out or off the screen.
std::vector<ShownLabel> ShownLabels();

}  // namespace Game
