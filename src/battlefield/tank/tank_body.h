#pragma once

#include "display/stateful_nodes.h"

namespace Game {

/// A tank's hull. Its clip is the running tracks, and it swings round to the way the tank drives unless it is shut
/// down.
class TankBody final : public StatefulMovieClip {
public:
    TankBody(const std::string& tankTopicId, const std::string& clipName);

    /// Turns without easing.
    void Face(float degrees);
};

}  // namespace Game
