/*
 * Supplies the shared parts of nodes with a topic: their tile, their easing toward a rotation and
 * their disposal.
 */
#include "display/stateful_nodes.h"

#include "data/constants.h"
#include "display/tile_space.h"

namespace Game {

Vector2Int IStatefulNode::CurrentLocation() const {
    return TileSpace::Exists() ? TileSpace::Instance().CalcTileLocOfPos(GetPosition()) : Constants::Vector2IntDummy;
}

template <class Base>
const std::string& Stateful<Base>::TopicId() const {
    static const std::string none;
    return _hasTopic ? _statefulObj->TopicId() : none;
}

template <class Base>
bool Stateful<Base>::UpdateRealRotation(float rate) {
    if (!_targetRotation) return true;
    const float target = *_targetRotation;
    float rotation = this->Rotation();
    // From 350 to a target of 10 the gap is 340, so 350 is rewritten as -10 and the turn is 20
    // degrees.
    if (std::abs(target - rotation) > 180) rotation = target + std::remainder(rotation - target, 360.0f);
    this->SetRotation(MathUtils::SrcFollowTarget(rotation, target, rate, 1));
    if (!Constants::IsTheSame(this->Rotation(), target, 1)) return false;
    _targetRotation.reset();
    return true;
}

template <class Base>
void Stateful<Base>::OnDispose() {
    _statefulObj->Dispose();
    // Cleared only after the state machine is disposed, so a state that is ending can still read
    // the topic id.
    _hasTopic = false;
    _targetRotation.reset();
    Base::OnDispose();
}

// A further base needs a line here, as these bodies are not in the header.
template class Stateful<QorContainer>;
template class Stateful<QorSprite>;
template class Stateful<QorMovieClip>;
template class Stateful<QorButton>;

}  // namespace Game
