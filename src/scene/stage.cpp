/*
 * Walks the scene tree for touches and for drawing, in opposite orders. Drawing goes from a parent
 * to its children, back to front, and multiplies transform and alpha on the way. A touch is
 * offered to the last child first and to the parent after its children, so what is drawn last is
 * asked first.
 */
#include "scene/stage.h"

#include <algorithm>

#include "platform/input.h"
#include "scene/atlas.h"

namespace QorLib {

static_assert(StageSize == Vector2{Stage::Width, Stage::Height});

Stage::Stage() : _atlases(std::make_unique<AtlasManager>()) {}

Stage::~Stage() = default;

void Stage::OnDispose() {
    Node::OnDispose();
    ClearInstance();
}

void Stage::DispatchTouches(const std::vector<Touch>& touches) {
    // Lifts come before landings, so a finger that lets go frees the target for a lower-numbered
    // one landing in the same batch.
    for (const Touch& touch : touches) {
        if (!_touchTarget || touch.FingerId != _touchFinger || !touch.IsOver()) continue;
        std::exchange(_touchTarget, nullptr)->OnTouchOver(touch);
    }

    const auto lowest = std::ranges::min_element(touches, {}, &Touch::FingerId);
    // While finger 0 rests unaccepted, a landing finger 1 is not offered: the lowest is still 0,
    // and its phase is not Began.
    if (_touchTarget || lowest == touches.end() || lowest->Phase != TouchPhase::Began) return;
    _touchFinger = lowest->FingerId;
    _touchTarget = OfferTouch(*this, *lowest);
}

Node* Stage::OfferTouch(Node& node, const Touch& touch) {
    if (!node._isVisible) return nullptr;
    // Only the node that accepts changes the scene, and the walk ends there.
    for (size_t i = node._children.size(); i-- > 0;) {
        if (Node* target = OfferTouch(*node._children[i], touch)) return target;
    }
    return node.AcceptTouch(touch) ? &node : nullptr;
}

void Stage::Render(DrawList& list) {
    list.Clear();
    DrawTree(*this, list, {}, 1);
    _atlases->CollectTextures(list.Reserve);
}

void Stage::DrawTree(Node& node, DrawList& list, const Transform& parentToStage, float parentAlpha) {
    const float alpha = parentAlpha * node._alpha;
    if (!node._isVisible || alpha <= 0) return;
    const Transform toStage = parentToStage * node.LocalTransform();
    node.Draw(list, toStage, alpha);
    for (const Ref<Node>& child : node._children) DrawTree(*child, list, toStage, alpha);
}

}  // namespace QorLib
