/*
 * Moves a number or a node's property one step towards a target and tells whether it got there.
 * The node functions read the present value, let StepAndSet advance it and write it back through a
 * setter. Nothing is remembered between calls, so a caller repeats the call until it answers true,
 * and may change the target on the way.
 */
#include "display/easing.h"

#include "framework/math_utils.h"

namespace Game::Easing {
namespace {

template <class Value>
bool StepValue(Value& value, Value target, float rate, float minDis) {
    value = MathUtils::SrcFollowTarget(value, target, rate, minDis);
    // Approaching by a share of the gap might never land on the target, so the last bit is
    // skipped. This also makes the exact comparison below dependable.
    if (Constants::IsTheSame(value, target, minDis)) value = target;
    return value == target;
}

template <class Value, class Setter>
bool StepAndSet(Value value, Value target, float rate, float minDis, Setter set) {
    // The answer is kept until the value is set, so the arriving step is written too and the node
    // ends exactly on the target.
    const bool hasArrived = StepValue(value, target, rate, minDis);
    set(value);
    return hasArrived;
}

}  // namespace

bool Step(float& value, float target, float rate, float minDis) { return StepValue(value, target, rate, minDis); }

bool Fade(Node& node, float alpha, float rate, float minDis) {
    return StepAndSet(node.Alpha(), alpha, rate, minDis, [&](float next) { node.SetAlpha(next); });
}

bool Glide(Node& node, Vector2 position, float rate, float minDis) {
    return StepAndSet(node.GetPosition(), position, rate, minDis, [&](Vector2 next) { node.SetPosition(next); });
}

// Not through SetX and SetY, which may round a slow glide's last small steps away.
bool GlideX(Node& node, float x, float rate, float minDis) {
    return StepAndSet(node.X(), x, rate, minDis, [&](float next) { node.SetPosition(next, node.Y()); });
}

bool GlideY(Node& node, float y, float rate, float minDis) {
    return StepAndSet(node.Y(), y, rate, minDis, [&](float next) { node.SetPosition(node.X(), next); });
}

bool Scale(Node& node, float scale, float rate, float minDis) {
    // Both progress and arrival are judged by the horizontal scale alone.
    return StepAndSet(node.ScaleX(), scale, rate, minDis, [&](float next) { node.SetScale(next); });
}

bool ScaleX(Node& node, float scale, float rate, float minDis) {
    return StepAndSet(node.ScaleX(), scale, rate, minDis, [&](float next) { node.SetScaleX(next); });
}

bool ScaleY(Node& node, float scale, float rate, float minDis) {
    return StepAndSet(node.ScaleY(), scale, rate, minDis, [&](float next) { node.SetScaleY(next); });
}

}  // namespace Game::Easing
