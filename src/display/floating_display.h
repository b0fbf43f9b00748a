#pragma once

#include "display/stateful_nodes.h"

namespace Game {

/// Lifts a node a little while fading it in. Then it rests there for a moment, or glides to a final position, calls
/// back and disposes itself: `Make<FloatingDisplay>(label, layer)->At(position).Up();`.
class FloatingDisplay final : public StatefulContainer {
public:
    static constexpr float DefaultOffset = 70;

    /// Adds itself on top of `targetContainer`. A display that is disposed early never calls back.
    FloatingDisplay(Node* node, Node& targetContainer, std::optional<Vector2> finalFadeOutPos = {},
                    Callback callback = {});

    FloatingDisplay& At(Vector2 position);
    /// Only the first call of either counts.
    void Up(float offset = DefaultOffset);
    void Down(float offset = DefaultOffset) { Up(-offset); }

private:
    class ExecutingState;

    void OnDispose() override;

    const std::optional<Vector2> _finalFadeOutPos;
    Callback _callback;
};

}  // namespace Game
