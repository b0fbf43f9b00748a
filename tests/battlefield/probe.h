/*
 * Joins a movable node to the hitter interface, so that tests can send something through the
 * flight and collision code without a real weapon. The base class and the optional checker handle
 * the movement, while the overrides give fixed answers to the collision side.
 */
#pragma once

#include "battlefield/collider.h"
#include "battlefield/pilot/pilot.h"
#include "display/movable_nodes.h"

namespace Game {

/// The least that can fly and hit: 40 by 60 points, at a point a millisecond.
class Probe final : public MovableContainer, public IHitter {
public:
    Probe(Ref<IPilot> owner, Vector2 position, std::unique_ptr<IMovableChecker> checker = nullptr)
        : MovableContainer(1, std::move(checker), "probe"), _owner(std::move(owner)) {
        SetPosition(position);
    }
    Probe(int teamId, Vector2 position, std::unique_ptr<IMovableChecker> checker = nullptr)
        : Probe(Make<DummyPilot>("prober", teamId), position, std::move(checker)) {}

    IPilot* Owner() const override { return _owner; }
    // Both sides follow the horizontal scale, so at a scale of 0.5 the box is 20 by 30.
    Vector2 ColliderSize() const override { return Vector2{40, 60} * ScaleX(); }
    CollisionLayer StayLayer() const override { return CollisionLayer::Middle; }
    float Damage() const override { return 1; }
    int Score() const override { return 0; }
    bool ReduceHp(float) override { return false; }
    bool IsInMyCollisionLayer(const ICollider&) const override { return true; }
    void DamageTo(ICollider&, float) override {}

private:
    // The constructor that takes a team makes its pilot on the spot, and this reference keeps that
    // pilot alive.
    Ref<IPilot> _owner;
};

}  // namespace Game
