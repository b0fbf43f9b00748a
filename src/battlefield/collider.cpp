/*
 * Derives partnership from the two owners, and the radius as half the shorter side: 40 by 30 gives
 * 15.
 */
#include "battlefield/collider.h"

#include <algorithm>

#include "battlefield/pilot/pilot.h"

namespace Game {

bool ICollider::IsPartner(const ICollider* other) const {
    const IPilot* owner = Owner();
    return other && owner && owner->IsPartner(other->Owner());
}

float ICollider::Radius() const {
    const Vector2 size = ColliderSize();
    return std::min(size.x, size.y) / 2;
}

}  // namespace Game
