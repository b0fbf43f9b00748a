/*
 * Runs a battle between the player and computer tanks that are topped up to a fixed number.
 * Entering the state opens the map, places and focuses the player's tank, and asks for play to
 * start shortly. An update then compares the count of other pilots with the target and, when it
 * falls short, adds tanks until it is met and starts play.
 */
#include "modes/game_single_player_state.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/tank/tank_deco_config.h"
#include "data/account_manager.h"
#include "data/tank_models.h"
#include "framework/counter_map.h"
#include "framework/game_camera.h"
#include "framework/list_utils.h"
#include "framework/qor_log.h"
#include "shell/qor_game.h"

namespace Game {
namespace {

constexpr int ComputerTankCount = 30;
constexpr float ComputerHp = 50;
constexpr int MyTeamId = 0;

/// Three in four carry a mortar in place of the laser.
WeaponSetModel DrawComputerWeapons() {
    if (RandomUtils::Next(100) % 4 == 0) return WeaponSetModel::Default;
    return {.weapons = {"Bullet", "Missile", "Landmine", "Mortar"}};
}

}  // namespace

GameSinglePlayerState::GameSinglePlayerState(QorGame& game, std::string mapResourceName)
    : BaseTankBattleState(game), _mapResourceName(std::move(mapResourceName)) {}

void GameSinglePlayerState::OnEnter() {
    BaseTankBattleState::OnEnter();
    OpenBattlefield(_mapResourceName, GamePlayMode::Single, GameCamera::DefaultCameraRate);

    TankPilot& pilot = AddMyPilot(AccountManager::Mine().userId, MyTeamId);
    const auto start = ListUtils::GetRandomOne(TileMapManager::Current().PlayerRebornPositions());
    // A map without a position for the player stops here, before `start` is dereferenced.
    if (!start) throw QorLog::Error("GameSinglePlayerState", _mapResourceName + " has no start for the player");

    const WeaponSetModel weapons{.weapons = {"Bullet", "Missile", "ChainBola", "Laser"}};
    FocusOn(AddTank(pilot, *start, weapons, TankDecoConfig::GreenNormal, SturdyHp), true);
    StartPlayShortly();
}

void GameSinglePlayerState::Update() {
    // A full field leaves here, so StartPlay() runs only in an update that had pilots to add.
    if (OtherPilotCount() >= ComputerTankCount) return;

    while (OtherPilotCount() < ComputerTankCount) AddComputerTank();
    StartPlay();
}

void GameSinglePlayerState::AddComputerTank() {
    // Counter values are spread over the teams by remainder. Remainder 0 equals `MyTeamId`, so
    // those pilots get the player's team.
    const int teamId = CounterMap::Instance().Next<AiPilot>() % ComputerTeamCount;
    const Vector2 start = TileMapManager::Current().CalcCenterPosOfTileLoc(DrawStartTile());
    AiPilot& pilot = AddPilot<AiPilot>(teamId);
    AddTank(pilot, start, DrawComputerWeapons(), TankDecoConfig::Default, ComputerHp, 0);
}

}  // namespace Game
