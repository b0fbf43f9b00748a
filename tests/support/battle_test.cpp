/*
 * Runs a battle that holds only what a test puts into it. StartBattle enters a play state that
 * sets up the map, the player and the camera; the helpers that add tanks or move the view reach
 * this state through Battle, so they need a battle to have started. The state lists the tanks
 * added and disposes each with its pilot, once the tank is reported deleted or the battle ends.
 */
#include "support/battle_test.h"

#include "battlefield/base_game_play_state.h"
#include "battlefield/tank/tank_deco_config.h"
#include "data/account_manager.h"
#include "data/tank_models.h"
#include "framework/game_camera.h"
#include "shell/triggers.h"
#include "support/scripted_rooms.h"

namespace Game {

class BattleTest::PlayState final : public BaseGamePlayState {
public:
    PlayState(QorGame& game, std::string mapName, GamePlayMode mode)
        : BaseGamePlayState(game, false), _mapName(std::move(mapName)), _mode(mode) {
        Bind(&PlayState::ProcessTankCommand);
    }

    std::vector<Ref<Tank>> Tanks;
    const Ref<FocusObject> Focus = Make<FocusObject>();

private:
    void OnEnter() override {
        BaseGamePlayState::OnEnter();
        // Comes before the lines below, because the map and the camera they use belong to the play
        // it sets up.
        _game.InitToPlay(_mapName, _mode);
        Me::Create(Make<TankPilot>(AccountManager::Mine().userId, 0));
        GameCamera& camera = GameCamera::Default();
        camera.SceneRoot = &Map();
        camera.FocusObject = Focus;
        camera.SetSceneEdgeLength(Map().Width(), Map().Height(), 1);
    }

    Ref<IState> OnEnterTime() override {
        GameCamera::Default().Update(DeltaTime());
        return BaseGamePlayState::OnEnterTime();
    }

    void OnExit() override {
        // The list is emptied before the first tank is disposed, so a deletion reported meanwhile
        // finds nothing in it and no tank is removed twice.
        for (const Ref<Tank>& tank : std::exchange(Tanks, {})) Remove(*tank);
        BaseGamePlayState::OnExit();
    }

    Ref<IState> ProcessTankCommand(const TankCommand& command) {
        // Only a tank that was still listed is removed, so a repeated report does nothing.
        if (command.DeletedTank && std::erase(Tanks, command.DeletedTank) > 0) Remove(*command.DeletedTank);
        return Retain;
    }

    // The tank goes first and its pilot after it. The caller must hold a reference to the tank,
    // which is still asked for its owner once disposed.
    static void Remove(Tank& tank) {
        tank.Dispose();
        tank.Owner()->Dispose();
    }

    const std::string _mapName;
    const GamePlayMode _mode;
};

BattleTest::BattleTest() : GameTest({.Rooms = std::make_shared<ScriptedRooms>()}) {}

// The vectors handed out by Overhear are held by these listeners, so no reference to one may be
// used after this.
BattleTest::~BattleTest() {
    for (const Ref<PostClient>& listener : _listeners) listener->Dispose();
}

// Throws std::bad_cast if the current state is some other one, as before StartBattle.
BattleTest::PlayState& BattleTest::Battle() { return dynamic_cast<PlayState&>(*Root().StatefulObj().CurrentState()); }

void BattleTest::StartBattle(const std::string& mapName, GamePlayMode mode) { Enter<PlayState>(mapName, mode); }

void BattleTest::StartBattleOn(const MapSketch& sketch, GamePlayMode mode) {
    // Both files have to be in place before the battle loads the map by its name.
    Device().Resources().Put("Maps/sketch.json", SketchTileSet());
    Device().Resources().Put("Maps/sketch.tmx", SketchToTmx(sketch));
    StartBattle("sketch", mode);
}

void BattleTest::StartPlay() { Triggers::Instance().TriggerStartPlay(); }

void BattleTest::SitInRoom(int playerCount, bool isMaster) {
    // Throws std::bad_cast if the test was constructed with another room service.
    auto& rooms = dynamic_cast<ScriptedRooms&>(Device().Rooms());
    rooms.Connected = true;
    rooms.Master = isMaster;
    rooms.Everybody.resize(playerCount);
}

void BattleTest::LookAt(Vector2 position) {
    Battle().Focus->Position = position;
    // Moves the camera at once, with no time passing, so the new view counts before the next
    // frame.
    GameCamera::Default().Update(0);
}

Ref<Tank> BattleTest::AddTank(const Ref<IPilot>& pilot, Vector2Int tile, const TankOptions& options) {
    const TankLook look = Me::Instance().IsMyPartner(pilot) ? TankDecoConfig::Default : TankDecoConfig::BlueAngry;
    auto tank = Make<Tank>(*pilot, CenterOf(tile), WeaponSetModel{.weapons = options.Weapons}, look, options.Hp,
                           options.Energy, true);
    Map().AddToTankLayer(tank);
    Battle().Tanks.push_back(tank);
    return tank;
}

Ref<Tank> BattleTest::AddMyTank(Vector2Int tile, const TankOptions& options) {
    return AddTank(&Me::Instance().MyPilot(), tile, options);
}

Ref<Tank> BattleTest::AddIdleTank(int teamId, Vector2Int tile, const TankOptions& options) {
    // The running number gives each idle pilot of a test an id of its own: idle1, idle2 and so on.
    return AddTank(Make<DummyPilot>("idle" + std::to_string(++_idleTankCount), teamId), tile, options);
}

}  // namespace Game
