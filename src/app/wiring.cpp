#include "app/wiring.h"

#include "battlefield/game_duration_manager.h"
#include "battlefield/map/tile_map_manager.h"
#include "defence/game_ramvel_play_state.h"
#include "defence/ramvel_dashboard.h"
#include "modes/game_drama_state.h"
#include "modes/game_lobby_state.h"
#include "modes/game_single_player_state.h"
#include "shell/seams.h"
#include "weapons/launcher_factory.h"

namespace Game {
namespace {

void WireBattlefield(Seams& seams) {
    seams.CreateTileMap = TileMapManager::Load;
    seams.CreateGameClock = [] { return Make<GameDurationManager>(); };
}

void WireWeapons(Seams& seams) { seams.CreateLauncher = LauncherFactory::Create; }

void WireCastleDefence(Seams& seams) {
    seams.CreateRamvelState = [](QorGame& game) { return Make<GameRamvelState>(game); };
    seams.CreateRamvelDashboard = Make<RamvelDashboard>;
    seams.AttackerStartPos = GameRamvelPlayState::AttackerStartPos;
}

void WireHiddenModes(Seams& seams) {
    seams.CreateDramaState = Make<GameDramaState, QorGame&, const std::string&>;
    seams.CreateSinglePlayerState = Make<GameSinglePlayerState, QorGame&, const std::string&>;
    seams.CreateLobbyState = Make<GameLobbyState, QorGame&>;
}

}  // namespace

void Wire(Seams& seams) {
    WireBattlefield(seams);
    WireWeapons(seams);
    WireCastleDefence(seams);
    WireHiddenModes(seams);
}

}  // namespace Game
