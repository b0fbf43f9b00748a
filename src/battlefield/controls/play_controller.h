#pragma once

#include <cstdint>

#include "core/object.h"
#include "data/game_namespace.h"

namespace Game {

class TankPilot;

/// Turns the player's input into orders to their pilot, which must outlive it. Disposing it takes it off the screen.
class IPlayController : public virtual Object {
public:
    /// Once a frame.
    virtual void Process(int64_t deltaTime) = 0;
};

/// A stick for each thumb, three weapon buttons and an exit button.
Ref<IPlayController> MakeVirtualPlayController(TankPilot& pilot);
/// Arrows or WASD drive, the pointer aims and fires, Z, X and C launch the sub weapons, and Space leaves.
Ref<IPlayController> MakeKeyboardPlayController(TankPilot& pilot);

}  // namespace Game
