/*
 * Keeps the scene tree: a parent holds references to its children, and each child has a link back.
 * Adding, removing and reordering change both sides together and tell the parent through its
 * hooks. Visibility and global transforms are worked out by walking up the parents.
 */
#include "scene/node.h"

#include <algorithm>
#include <numbers>

#include "scene/stage.h"

namespace QorLib {

Node::~Node() {
    RemoveFromParent();  // It has a parent only if a constructor raised an error after attaching it.
    RemoveChildren();
}

void Node::Place(Vector2 position, Vector2 scale) {
    _position = position;
    _scale = scale;
    if (_parent) _parent->OnChildMovedOrScaled(*this);
}

void Node::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

void Node::AddChildAtIndex(Node* child, int index) {
    // Keeps the child alive while it is between parents, since the old parent may hold the only
    // other reference.
    Ref<Node> held = child;
    child->RemoveFromParent();
    child->_parent = this;
    // The count is taken after the removal: moving the first of three children to index 5 clamps
    // to 2, the end of the remaining two.
    _children.insert(_children.begin() + std::clamp(index, 0, ChildCount()), std::move(held));
    OnChildAdded(*child);
}

void Node::RemoveFromParent() {
    if (!_parent) return;
    _parent->OnChildRemoved(*this);
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    // From the back, because the newest children are the ones that come and go.
    siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
}

void Node::RemoveChildren() {
    for (const Ref<Node>& child : _children) {
        OnChildRemoved(*child);
        child->_parent = nullptr;
    }
    _children.clear();
}

void Node::DisposeChildren() {
    // A child that ends may leave something behind in its place, such as a last effect.
    while (!_children.empty()) {
        // Walks a copy, because disposing of a child changes `_children`. The outer loop picks up
        // whatever was added meanwhile.
        for (const Ref<Node>& child : std::vector(_children)) {
            // Disposing of one child may already have detached or moved another from the copy.
            if (child->_parent != this) continue;
            child->Dispose();
            // A child that stayed attached would otherwise keep the outer loop running for ever.
            if (child->_parent == this) child->RemoveFromParent();
        }
    }
}

void Node::MoveToFront() {
    if (_parent) _parent->AddChild(this);
}

void Node::MoveToBack() {
    if (_parent) _parent->AddChildAtIndex(this, 0);
}

const Node& Node::Root() const { return _parent ? _parent->Root() : *this; }

// `Exists` is asked first, so that `Instance` is not called without a stage.
bool Node::IsOnStage() const { return Stage::Exists() && &Root() == &Stage::Instance(); }

bool Node::IsShown() const { return _isVisible && (_parent ? _parent->IsShown() : IsOnStage()); }

Transform Node::LocalTransform() const {
    if (_rotation == 0) return {{_scale.x, 0}, {0, _scale.y}, _position};
    const float radians = _rotation * (std::numbers::pi_v<float> / 180);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // A positive rotation turns clockwise with y pointing up: at 90 degrees and scale 1, the point
    // (1, 0) goes to (0, -1).
    return {Vector2{cosine, -sine} * _scale.x, Vector2{sine, cosine} * _scale.y, _position};
}

Transform Node::GlobalTransform() const {
    return _parent ? _parent->GlobalTransform() * LocalTransform() : LocalTransform();
}

void Node::OnDispose() {
    DisposeChildren();
    RemoveFromParent();
}

}  // namespace QorLib
