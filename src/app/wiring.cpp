#include "app/wiring.h"

#include "shell/seams.h"
#include "weapons/launcher_factory.h"

namespace Game {
namespace {

void WireBattlefield([[maybe_unused]] Seams& seams) {}

void WireWeapons(Seams& seams) { seams.CreateLauncher = LauncherFactory::Create; }

void WireCastleDefence([[maybe_unused]] Seams& seams) {}

void WireHiddenModes([[maybe_unused]] Seams& seams) {}

}  // namespace

void Wire(Seams& seams) {
    WireBattlefield(seams);
    WireWeapons(seams);
    WireCastleDefence(seams);
    WireHiddenModes(seams);
}

}  // namespace Game
