#pragma once

#include <memory>
#include <vector>

#include "core/signal.h"
#include "core/singleton.h"
#include "scene/node.h"

namespace QorLib {

class AtlasManager;

/// The root of the scene: 720 x 1280 points with the origin at the centre, whatever the size of the window.
class Stage final : public Node, public Singleton<Stage> {
public:
    static constexpr float Width = 720;
    static constexpr float Height = 1280;
    static constexpr float HalfWidth = Width / 2;
    static constexpr float HalfHeight = Height / 2;

    Stage();
    ~Stage() override;

    static AtlasManager& Atlases() { return *Instance()._atlases; }

    /// Once a frame, after the touches.
    Signal<> SignalUpdate;

    /// Offers the lowest finger to the topmost node that accepts it, which keeps it until the finger lifts.
    void DispatchTouches(const std::vector<Touch>& touches);

    /// Replaces the list's quads with the scene as it is now.
    void Render(DrawList& list);

private:
    void OnDispose() override;

    static Node* OfferTouch(Node& node, const Touch& touch);
    static void DrawTree(Node& node, DrawList& list, const Transform& parentToStage, float parentAlpha);

    std::unique_ptr<AtlasManager> _atlases;
    Weak<Node> _touchTarget;
    int _touchFinger = 0;
};

}  // namespace QorLib
