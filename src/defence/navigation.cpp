/*
 * Turns a screen's enum value into a newly made state for the given host, which keeps the includes
 * of the concrete screens out of the header.
 */
#include "defence/navigation.h"

#include "defence_screens/game_ramvel_garage_state.h"
#include "defence_screens/game_ramvel_settings_state.h"
#include "defence_screens/gesture_help_states.h"
#include "defence_screens/store/game_ramvel_store_state.h"
#include "defence_screens/tutorials/game_ramvel_main_tutorial_state.h"

namespace Game {

Ref<State> MakeScreen(RamvelScreen screen, GameRamvelState& host) {
    switch (screen) {
        case RamvelScreen::Garage: return Make<GameRamvelGarageState>(host);
        case RamvelScreen::Settings: return Make<GameRamvelSettingsState>(host);
        case RamvelScreen::Store: return Make<GameRamvelStoreState>(host);
        case RamvelScreen::Help: return Make<GameRamvelMainGestureDescState>(host);
        // Leaves the switch for the shared return below, so a value outside the enum also ends at
        // the tutorial hub.
        case RamvelScreen::TutorialHub: break;
    }
    return Make<GameRamvelMainTutorialState>(host);
}

}  // namespace Game
