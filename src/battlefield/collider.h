#pragma once

#include "display/stateful_nodes.h"

namespace Game {

class IPilot;

/// The height at which a collider stays.
enum class CollisionLayer { Lower, Middle, Upper };

/// Anything that can be hit: a tank, a building or ammunition. It takes part while it is a child of one of the map's
/// collider layers, and counts as a circle that fits its smaller side.
class ICollider : public virtual IStatefulNode {
public:
    /// Its team is the collider's side. May be null once the collider is disposed.
    virtual IPilot* Owner() const = 0;
    /// Width and height as drawn, scale included.
    virtual Vector2 ColliderSize() const = 0;
    virtual CollisionLayer StayLayer() const = 0;
    /// What touching it costs.
    virtual float Damage() const = 0;
    virtual int Score() const = 0;
    /// True when that destroys it.
    virtual bool ReduceHp(float value) = 0;

    /// False for null, and where either has no owner.
    bool IsPartner(const ICollider* other) const;
    float Radius() const;
    bool IsOnDisplay() const { return AsNode().Parent() != nullptr; }
};

/// A collider that does the hitting: ammunition.
class IHitter : public virtual ICollider {
public:
    /// Whether it reaches the height at which the other stays.
    virtual bool IsInMyCollisionLayer(const ICollider& other) const = 0;
    /// A preferred damage of 0 stands for its own `Damage`.
    virtual void DamageTo(ICollider& other, float preferredDamage = 0) = 0;
};

/// A collider that the battle is about: a tank or a part of the castle wall.
class IBattleKey : public virtual ICollider {};

}  // namespace Game
