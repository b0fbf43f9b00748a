/*
 * Holds the local player's identity, and ends the previous one before a new one is created.
 */
#include "battlefield/pilot/me.h"

#include <memory>

#include "battlefield/tank/tank.h"

namespace Game {
namespace {

std::unique_ptr<Me> current;

}  // namespace

void Me::Create(Ref<TankPilot> pilot) {
    Reset();
    current.reset(new Me(std::move(pilot)));
}

void Me::Reset() {
    if (!current) return;
    TankPilot& pilot = current->MyPilot();
    if (Tank* tank = pilot.Vehicle()) tank->Dispose();
    pilot.Dispose();
    // Comes last, as current holds the Ref behind the pilot reference above.
    current.reset();
}

}  // namespace Game
