#pragma once

#include <vector>

#include "core/positioned.h"

namespace QorLib {

struct DrawList;
struct Touch;

/// A place in the scene. Children are drawn over their parent, in order, and are owned by it.
/// Disposing a node disposes its children and takes it out of the scene.
class Node : public virtual IPositioned {
public:
    ~Node() override;

    Vector2 GetPosition() const final { return _position; }
    /// Stores the position as it is given.
    void SetPosition(Vector2 position) { Place(position, _scale); }
    void SetPosition(float x, float y) { SetPosition({x, y}); }
    float X() const { return _position.x; }
    float Y() const { return _position.y; }
    virtual void SetX(float x) { SetPosition(x, _position.y); }
    virtual void SetY(float y) { SetPosition(_position.x, y); }

    float ScaleX() const { return _scale.x; }
    float ScaleY() const { return _scale.y; }
    void SetScaleX(float scale) { Place(_position, {scale, _scale.y}); }
    void SetScaleY(float scale) { Place(_position, {_scale.x, scale}); }
    void SetScale(float scale) { Place(_position, {scale, scale}); }

    /// Degrees, clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }

    /// A transparent node still takes touches; a hidden one does not.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible) { _isVisible = isVisible; }

    Node* Parent() const { return _parent; }
    /// Walk a copy if the walk may add or remove children.
    const std::vector<Ref<Node>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }

    /// Puts the child on top, taking it from wherever it was. Returns it, so that it can be made and kept in one line.
    template <class T>
    Ref<T> AddChild(Ref<T> child) {
        AddChild(child.Get());
        return child;
    }
    void AddChild(Node* child) { AddChildAtIndex(child, ChildCount()); }
    /// Index 0 is the back. An index out of range is clamped.
    void AddChildAtIndex(Node* child, int index);
    void RemoveFromParent();
    /// Detaches the children without disposing them.
    void RemoveChildren();
    void DisposeChildren();
    void MoveToFront();
    void MoveToBack();

    bool IsOnStage() const;
    /// On the stage, with neither itself nor an ancestor hidden.
    bool IsShown() const;

    Transform LocalTransform() const;
    Transform GlobalTransform() const;
    /// Global coordinates are stage points, which is also what touches are given in.
    Vector2 LocalToGlobal(Vector2 point) const { return GlobalTransform().Apply(point); }
    Vector2 GlobalToLocal(Vector2 point) const { return GlobalTransform().Unapply(point); }

protected:
    void OnDispose() override;

    /// Adds the node's own quads. `toStage` and `alpha` include the ancestors'.
    virtual void Draw(DrawList& /*list*/, const Transform& /*toStage*/, float /*alpha*/) {}

    /// Asked from the top down when a finger lands. The first node to answer true gets the rest of that touch.
    virtual bool AcceptTouch(const Touch&) { return false; }
    virtual void OnTouchOver(const Touch&) {}

    // For a node that keeps an index of its children. The child may be half made or half destroyed: only note it.
    virtual void OnChildAdded(Node&) {}
    virtual void OnChildRemoved(Node&) {}
    virtual void OnChildMovedOrScaled(Node&) {}

    /// Takes the same children in another order.
    void ReorderChildren(std::vector<Ref<Node>> children) { _children = std::move(children); }

private:
    friend class Stage;

    const Node& Root() const;
    void Place(Vector2 position, Vector2 scale);

    Vector2 _position;
    Vector2 _scale{1, 1};
    float _rotation = 0;
    float _alpha = 1;
    bool _isVisible = true;
    Node* _parent = nullptr;
    std::vector<Ref<Node>> _children;
};

}  // namespace QorLib
