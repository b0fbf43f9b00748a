/*
 * Sets up a battle, runs it frame by frame and clears it away. A subclass opens the battlefield
 * first, since tanks and start tiles use the current map, and then adds pilots and tanks. Deleted
 * tanks are reported by `TankCommand` and removed one at a time, while `OnExit` disposes whatever
 * is left.
 */
#include "modes/base_tank_battle_state.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/me.h"
#include "battlefield/tank/tank.h"
#include "data/commands.h"
#include "framework/game_camera.h"
#include "framework/list_utils.h"
#include "framework/qor_log.h"
#include "shell/game_cover_state.h"
#include "shell/qor_game.h"
#include "shell/triggers.h"

namespace Game {
namespace {

constexpr float FullEnergy = 100;

Vector2Int FirstWalkable(const TileGrid& map) {
    for (int column = 0; column < map.Columns(); ++column) {
        // Searches column by column from (0,0), so the same map gives the same tile.
        for (int row = 0; row < map.Rows(); ++row) {
            if (map.IsTileLocWalkable({column, row})) return {column, row};
        }
    }
    throw QorLog::Error("BaseTankBattleState", "the map has no room for a tank");
}

}  // namespace

BaseTankBattleState::BaseTankBattleState(QorGame& game) : BaseGamePlayState(game) {
    Bind(&BaseTankBattleState::ProcessTankCommand);
}

// Defined here, where `Tank` is a complete type; the header only declares it.
BaseTankBattleState::~BaseTankBattleState() = default;

void BaseTankBattleState::OpenBattlefield(const std::string& mapName, GamePlayMode mode, float cameraRate) {
    _game.InitToPlay(mapName, mode);
    TileMapManager& map = TileMapManager::Current();
    GameCamera::Default().SceneRoot = &map;
    GameCamera::Default().SetSceneEdgeLength(map.Width(), map.Height(), cameraRate);
}

TankPilot& BaseTankBattleState::AddMyPilot(const std::string& userId, int teamId) {
    Me::Create(Make<TankPilot>(userId, teamId));
    return Me::Instance().MyPilot();
}

Tank& BaseTankBattleState::AddTank(IPilot& pilot, Vector2 position, const WeaponSetModel& weapons,
                                   const TankDecoModel& look, float hp, int layerIndex) {
    const auto tank = Make<Tank>(pilot, position, weapons, look, hp, FullEnergy);
    _tanks.push_back(tank);
    TileMapManager::Current().AddToTankLayer(tank, layerIndex);
    return *tank;
}

Vector2Int BaseTankBattleState::DrawStartTile() {
    const TileGrid& map = TileMapManager::Current();
    const Vector2Int drawn = map.GetRandomWalkable();
    // The dummy value marks a failed draw.
    return drawn == Constants::Vector2IntDummy ? FirstWalkable(map) : drawn;
}

void BaseTankBattleState::FocusOn(Tank& tank, bool immediately) {
    GameCamera::Default().FocusObject = &tank;
    if (immediately) GameCamera::Default().FocusImmediately();
}

void BaseTankBattleState::StartPlay() { Triggers::Instance().TriggerStartPlay(); }

// Leaving the state within the second drops the start, as the delay is not flagged to run on exit.
// A second call starts the wait anew.
void BaseTankBattleState::StartPlayShortly() { Delay(&BaseTankBattleState::StartPlay, StartPlayDelayMs); }

Ref<IState> BaseTankBattleState::ExitGame() { return Make<GameCoverState>(_game); }

Ref<IState> BaseTankBattleState::ProcessTankCommand(const TankCommand& command) {
    // An exit takes precedence over a deleted tank in the same command; `OnExit` then disposes
    // that tank with the others.
    if (command.ExitGame) return ExitGame();
    if (command.DeletedTank) RemoveTank(*command.DeletedTank);
    return Retain;
}

void BaseTankBattleState::RemoveTank(Tank& tank) {
    // A tank that is reported twice, or was not added here, changes nothing.
    if (!ListUtils::Remove(_tanks, &tank)) return;

    IPilot* pilot = tank.Owner();
    // Other pilots stay in the list until `OnExit`, even without a tank.
    if (pilot->IsComputer() && ListUtils::Remove(_otherPilots, pilot)) pilot->Dispose();
    tank.Dispose();
    OnTankDeleted(*pilot);
}

Ref<IState> BaseTankBattleState::OnEnterTime() {
    BaseGamePlayState::OnEnterTime();
    Update();
    GameCamera::Default().Update(DeltaTime());
    // The answer is fixed, so an `Update` that wants another state has to use `Goto`.
    return Retain;
}

void BaseTankBattleState::OnExit() {
    // The lists are emptied before anything is disposed, so a deletion reported meanwhile finds no
    // tank to remove.
    for (const auto& tank : std::exchange(_tanks, {})) tank->Dispose();
    for (const auto& pilot : std::exchange(_otherPilots, {})) pilot->Dispose();
    BaseGamePlayState::OnExit();
}

}  // namespace Game
