#pragma once

#include <string_view>

#include "display/stateful_nodes.h"

namespace Game {

/// A piece on the map that the player can pick up: a tank or a weapon button. It is moved through `AsNode()`.
class IDraggable : public virtual IStatefulNode {};

/// A swipe area that covers the pieces passes its presses and releases on to this topic, as `DragCommand`s.
inline constexpr std::string_view EventMaskerTopicId = "_event_masker_";

}  // namespace Game
