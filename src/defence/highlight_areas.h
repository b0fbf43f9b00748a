#pragma once

#include <map>

#include "data/commands.h"
#include "display/stateful_nodes.h"

namespace Game {

/// Tints the tiles on which whatever is being dragged may land. Everything is dark until the triggers name some areas.
class RamvelHighlightAreas final : public StatefulContainer {
public:
    /// Takes the tiles from the current map.
    RamvelHighlightAreas();

private:
    void CreateArea(AreaType type, const std::vector<Vector2>& positions, Ref<QorSprite> (*makeSquare)());
    void ProcessRamvelCommand(const RamvelCommand& command);

    std::map<AreaType, Ref<QorContainer>> _areas;
};

}  // namespace Game
