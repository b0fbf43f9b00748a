#pragma once

#include <string>
#include <vector>

#include "core/geometry.h"
#include "data/game_namespace.h"

namespace QorLib {
class Node;
}

namespace Game {

struct ShownLabel {
    std::string Text;
    Rect Bounds;  ///< In stage points.
};

/// The upright box, in stage points, around a rectangle of the node's own space.
Rect StageBounds(const Node& node, Rect local);

/// What there is to read on the stage, from back to front: no label that is empty, hidden, faded out or off the screen.
std::vector<ShownLabel> ShownLabels();

}  // namespace Game
