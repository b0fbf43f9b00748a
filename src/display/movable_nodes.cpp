/*
 * Moves a node by keeping two positions: a target that steps push ahead, and the real one that
 * follows it. Move leaves the step to the checker, while MoveWithoutCheck pushes the target
 * itself. UpdateRealPosition closes the gap and tells when the node has arrived.
 */
#include "display/movable_nodes.h"

#include <algorithm>

#include "display/tile_space.h"
#include "framework/qor_log.h"

namespace Game {

template <class Base>
Vector2 Movable<Base>::TargetPos() const {
    if (!_targetPos) _targetPos = this->GetPosition();
    return *_targetPos;
}

template <class Base>
bool Movable<Base>::UpdateRealPosition(float rate, float minDis) {
    // Half of minDis, kept within 0.1 and 1: a minDis of 1 gives 0.5, and 10 gives 1.
    const float snap = std::clamp(minDis * 0.5f, 0.1f, 1.0f);
    this->SetPosition(MathUtils::SrcFollowTarget(this->GetPosition(), TargetPos(), rate, snap));
    return Distance(this->GetPosition(), TargetPos()) <= snap;
}

template <class Base>
bool Movable<Base>::Move(EightWay direction, int64_t deltaTime) {
    return !this->IsDisposed() && Checker().Check(direction, deltaTime);
}

template <class Base>
bool Movable<Base>::Move(Vector2 direction, int64_t deltaTime) {
    return !this->IsDisposed() && Checker().Check(direction, deltaTime);
}

template <class Base>
bool Movable<Base>::MoveWithoutCheck(Vector2 to, int64_t deltaTime) {
    const float longestStep = TileSpace::Instance().MaxCheckDistance();
    if (Distance(this->GetPosition(), to) <= longestStep) {
        SetTargetPosition(to);
        this->SetPosition(to);
        return true;
    }
    const Vector2 heading = MathUtils::RadianToDirection(MathUtils::CalcRadian(to - this->GetPosition()));
    const float step = std::min(Speed() * static_cast<float>(deltaTime), longestStep);
    // The step is added to the old target, not to the node's place, so the lag of the glide does
    // not shorten it.
    SetTargetPosition(TargetPos() + heading * step);
    UpdateRealPosition(0.5f, step);
    return false;
}

template <class Base>
IMovableChecker& Movable<Base>::Checker() const {
    if (!_checker) throw QorLog::Error("Movable", "Move: there is no checker");
    return *_checker;
}

// The bodies are visible only in this file, so a further base needs its own line here.
template class Movable<StatefulContainer>;
template class Movable<StatefulSprite>;
template class Movable<StatefulMovieClip>;

}  // namespace Game
