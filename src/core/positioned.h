#pragma once

#include "core/geometry.h"
#include "core/object.h"

namespace QorLib {

/// Anything with a place. Nodes implement it, so an interface that inherits it gets a node's position for nothing.
class IPositioned : public virtual Object {
public:
    virtual Vector2 GetPosition() const = 0;
};

}  // namespace QorLib
