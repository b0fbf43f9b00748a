/*
 * Stores the tank that a pilot enters, and lets the master device decide for buildings.
 */
#include "battlefield/pilot/pilot.h"

#include "battlefield/tank/tank.h"
#include "shell/qor_game.h"

namespace Game {

void AbstractPilot::Enter(Tank& tank) { _vehicle = &tank; }

bool DummyPilot::IsController() const { return QorGame::IsMaster(); }

}  // namespace Game
