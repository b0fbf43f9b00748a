#pragma once

#include <optional>

#include "display/stateful_object.h"
#include "framework/qor_movie_clip.h"

namespace Game {

/// A node that has a topic. Interfaces such as `IDraggable` inherit it virtually, and the classes below implement it
/// for them.
class IStatefulNode : public virtual IPositioned {
public:
    /// Empty once the node is disposed, so that nothing meant for it reaches a successor with the same id.
    virtual const std::string& TopicId() const = 0;
    virtual Node& AsNode() = 0;
    virtual const Node& AsNode() const = 0;

    /// The tile under the node; the no-tile marker outside the map.
    Vector2Int CurrentLocation() const;
};

/// Gives a node a topic and a state machine. Disposing it leaves the state first, and then disposes the children.
template <class Base>
class Stateful : public Base, public virtual IStatefulNode {
public:
    const std::string& TopicId() const final;
    Node& AsNode() final { return *this; }
    const Node& AsNode() const final { return *this; }
    StatefulObject& StatefulObj() const { return *_statefulObj; }

    void SetTargetRotation(float degrees) { _targetRotation = degrees; }
    /// Eases the short way toward the target rotation. True when there is none left to reach.
    bool UpdateRealRotation(float rate);

protected:
    template <class... Arguments>
    explicit Stateful(std::string topicId, Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...), _statefulObj(Make<StatefulObject>(std::move(topicId))) {}

    /// Enters the state at once: call it when the object is whole.
    void Activate(const Ref<State>& firstState) { _statefulObj->Activate(firstState); }
    void OnDispose() override;

private:
    Ref<StatefulObject> _statefulObj;
    std::optional<float> _targetRotation;
    bool _hasTopic = true;
};

extern template class Stateful<QorContainer>;
extern template class Stateful<QorSprite>;
extern template class Stateful<QorMovieClip>;
extern template class Stateful<QorButton>;

/// Made from a topic id.
using StatefulContainer = Stateful<QorContainer>;
/// Made from a topic id and an element name.
using StatefulSprite = Stateful<QorSprite>;
using StatefulButton = Stateful<QorButton>;

/// Its clip loops.
class StatefulMovieClip : public Stateful<QorMovieClip> {
protected:
    StatefulMovieClip(std::string topicId, const std::string& clipName)
        : Stateful(std::move(topicId), clipName, true) {}
};

}  // namespace Game
