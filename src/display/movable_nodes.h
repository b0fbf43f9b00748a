#pragma once

#include "display/stateful_nodes.h"
#include "framework/eight_way.h"

namespace Game {

/// A node that glides after a target position, which moves by vetted steps.
class IMovable : public virtual IStatefulNode {
public:
    /// Points a millisecond.
    virtual float Speed() const = 0;
    /// Until one is set, where the node stood when it was first asked.
    virtual Vector2 TargetPos() const = 0;
    virtual void SetTargetPosition(Vector2 target) = 0;
    /// One step of the glide. True when it has arrived.
    virtual bool UpdateRealPosition(float rate, float minDis) = 0;

    /// One step, if the checker allows it. True when the move is held up.
    virtual bool Move(EightWay direction, int64_t deltaTime) = 0;
    virtual bool Move(Vector2 direction, int64_t deltaTime) = 0;
};

/// Makes or refuses the steps of one movable, and answers true when the move is held up.
class IMovableChecker {
public:
    virtual ~IMovableChecker() = default;

    /// Called while the movable is still being constructed: only keep it.
    virtual void InjectMovable(IMovable& movable) = 0;
    virtual bool Check(EightWay direction, int64_t deltaTime) = 0;
    virtual bool Check(Vector2 direction, int64_t deltaTime) = 0;
};

template <class Base>
class Movable : public Base, public virtual IMovable {
public:
    float Speed() const override { return _speed; }
    Vector2 TargetPos() const final;
    void SetTargetPosition(Vector2 target) final { _targetPos = target; }
    bool UpdateRealPosition(float rate, float minDis) final;
    bool Move(EightWay direction, int64_t deltaTime) override;
    bool Move(Vector2 direction, int64_t deltaTime) override;

    /// One step toward a point, through whatever is in the way. True when it has landed there.
    bool MoveWithoutCheck(Vector2 to, int64_t deltaTime);

protected:
    /// The checker may be null for a node that never calls `Move`.
    template <class... Names>
    Movable(float speed, std::unique_ptr<IMovableChecker> checker, Names&&... topicIdAndPicture)
        : Base(std::forward<Names>(topicIdAndPicture)...), _speed(speed), _checker(std::move(checker)) {
        if (_checker) _checker->InjectMovable(*this);
    }

private:
    IMovableChecker& Checker() const;

    const float _speed;
    std::unique_ptr<IMovableChecker> _checker;
    mutable std::optional<Vector2> _targetPos;
};

extern template class Movable<StatefulContainer>;
extern template class Movable<StatefulSprite>;
extern template class Movable<StatefulMovieClip>;

/// Made from a speed, a checker and a topic id.
using MovableContainer = Movable<StatefulContainer>;
/// Made from a speed, a checker, a topic id and the name of an element or a clip.
using MovableSprite = Movable<StatefulSprite>;
using MovableMovieClip = Movable<StatefulMovieClip>;

}  // namespace Game
