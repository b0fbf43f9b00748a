/*
 * Sets up the castle defence, keeps what its screens share, and takes it all down again. Entering
 * prepares the map, camera, wall and player's pieces before the state machine starts the first
 * screen. From then on a message is handled here and afterwards passed to the current screen, so a
 * battle that counts its enemies finds deleted tanks already gone from the list. Leaving goes the
 * other way round, with the screens first and the pieces after them.
 */
#include "defence/game_ramvel_state.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/me.h"
#include "battlefield/tank/tank.h"
#include "data/account_manager.h"
#include "data/progress_formulas.h"
#include "defence/game_ramvel_main_state.h"
#include "defence/highlight_areas.h"
#include "defence/navigation.h"
#include "defence/tank_factories.h"
#include "defence/weapon_button/ramvel_weapon_button.h"
#include "display/qor_sound_effect_manager.h"
#include "framework/game_camera.h"
#include "framework/list_utils.h"
#include "framework/state_machine.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/game_cover_state.h"
#include "shell/qor_game.h"
#include "shell/triggers.h"

namespace Game {
namespace {

constexpr float CameraFollowRate = 0.2f;
constexpr Vector2Int CastleWallMiddle{6, 19};
constexpr int CastleWallFlashMs = 50;
constexpr int StartPlayDelayMs = 1000;

}  // namespace

GameRamvelState::GameRamvelState(QorGame& game) : BaseGamePlayState(game) {
    Bind(&GameRamvelState::ProcessRamvelCommand);
    Bind(&GameRamvelState::ProcessDragCommand);
    Bind(&GameRamvelState::ProcessGameCommand);
    Bind(&GameRamvelState::ProcessTankCommand);
}

void GameRamvelState::OnEnter() {
    // Holds for the whole mode, until OnExit turns it on again.
    Platform::Instance().Controls().SetMultiTouchEnabled(false);
    BaseGamePlayState::OnEnter();
    _game.InitToPlay("ramvel01_portrait", GamePlayMode::Ramvel);
    TileMapManager& map = TileMapManager::Current();
    map.AddHighlightAreas(Make<RamvelHighlightAreas>());
    _draggableLayer = map.AddChild(Make<QorContainer>());
    SetUpCamera();
    SetCastleWall();

    // The player has a side but no tank, and acts through the weapon buttons alone.
    Me::Create(Make<TankPilot>(AccountManager::Mine().userId, static_cast<int>(RamvelTeamId::Mine)));
    SetDefaultTanksAndWeapons();
    SetupWeaponButtons();
    SetupPartnerAiVehicles();

    // The machine is stored before it starts, so messages and CurrentSubState can reach the first
    // screen while it is being entered. The pieces above must exist by now, because screens use
    // them.
    _subStateMachine = Make<StateMachine>(MainOrTutorialMainState());
    _subStateMachine->Start();
    Delay([] { Triggers::Instance().TriggerStartPlay(); }, StartPlayDelayMs);
    QorSoundEffectManager::Instance().PlayMusic("bgm_playing", 1, true);
    Triggers::Instance().TriggerUpdateCurrentRankDisplaying(true);
    // Cleared only after Start, so the first screen still reads true while it is being entered and
    // later screens read false.
    _isInitUIFirstTime = false;
}

void GameRamvelState::OnExit() {
    // The screens go first, because leaving a battle still sends a command to the weapon buttons
    // and walks the partner tanks.
    _subStateMachine.DisposeAndReset();
    // Unknown gives a joined copy of both lists, so the loop is not disturbed if a tank is taken
    // out of its list meanwhile.
    for (const auto& tank : TanksOf(RamvelTeamId::Unknown)) RamvelTankFactory::Scrap(*tank);
    for (const auto& button : _weaponButtons) button->Dispose();
    Platform::Instance().Controls().SetMultiTouchEnabled(true);
    BaseGamePlayState::OnExit();
}

Ref<IState> GameRamvelState::OnEnterTime() {
    BaseGamePlayState::OnEnterTime();
    GameCamera::Default().Update(DeltaTime());
    return Retain;
}

void GameRamvelState::OnAfterDispatch(const PostPackage& package) {
    // A message that arrives before the machine is made or after it is disposed is for the host
    // alone.
    if (_subStateMachine) _subStateMachine->ProcessTrigger(package);
}

State* GameRamvelState::CurrentSubState() const {
    return _subStateMachine ? _subStateMachine->CurrentState() : nullptr;
}

Ref<State> GameRamvelState::MainOrTutorialMainState() {
    if (PlayerPrefsManager::IsAllTutorialsFinished()) return Make<GameRamvelMainState>(*this);
    return MakeScreen(RamvelScreen::TutorialHub, *this);
}

void GameRamvelState::SetUpCamera() {
    TileMapManager& map = TileMapManager::Current();
    GameCamera& camera = GameCamera::Default();
    camera.SceneRoot = &map;
    camera.SetSceneEdgeLength(map.Width(), map.Height(), CameraFollowRate);
    // Comes last, because the jump needs the scene and its edges to be set.
    camera.FocusImmediately();
}

Vector2 GameRamvelState::CameraStop(int index) {
    const TileMapManager& map = TileMapManager::Current();
    const GameCamera& camera = GameCamera::Default();
    // Neighbouring views share one row of tiles.
    return {map.Width() / 2, camera.HalfHeight() + static_cast<float>(index) * (camera.Height() - map.TileHeight())};
}

Vector2 GameRamvelState::FrontLineFocus() {
    // A quarter of a tile above stop 1: with tiles 100 high, 25 higher.
    return CameraStop(1) + Vector2{0, TileMapManager::Current().HalfTileHeight() / 2};
}

void GameRamvelState::SetCastleWall() {
    TileMapManager& map = TileMapManager::Current();
    _castleWallBlinking = Make<QorSprite>("img_castleWallBlinking0000");
    _castleWallBlinking->SetVisible(false);
    _castleWallBlinking->SetPosition(map.CalcCenterPosOfTileLoc(CastleWallMiddle));
    map.AddEffect(_castleWallBlinking);
}

float GameRamvelState::FullCastleWallHp() {
    return static_cast<float>(RamvelCastleLevelManager::CalcLevelHp(PlayerPrefsManager::CastleLevelIndex()));
}

// Stores the value as it comes, so the caller has to keep it from falling below zero, as
// DamageCastleWall does. The bar's full value is worked out again on each call from the castle's
// saved level.
void GameRamvelState::SetCastleWallHp(float hp) {
    _castleWallHp = SecureFloat(hp);
    Triggers::Instance().TriggerUpdateCastleWallHpBar(hp, FullCastleWallHp());
}

void GameRamvelState::ShowCastleWallAttacked() {
    // A hit during a flash is ignored, so delays do not pile up and the flash ends 50 ms after the
    // hit that began it.
    if (_castleWallBlinking->IsVisible()) return;
    _castleWallBlinking->SetVisible(true);
    Delay([this] { _castleWallBlinking->SetVisible(false); }, CastleWallFlashMs);
}

// Each side is left out only when the other is asked for by name. Unknown passes both tests and
// gives the partners followed by the enemies.
TankList GameRamvelState::TanksOf(RamvelTeamId teamId) const {
    TankList tanks;
    if (teamId != RamvelTeamId::Enemy) tanks = _partnerTanks;
    if (teamId != RamvelTeamId::Mine) tanks.insert(tanks.end(), _enemyTanks.begin(), _enemyTanks.end());
    return tanks;
}

void GameRamvelState::CreateEnemyAi(Vector2Int loc, RamvelTankType type) {
    // An enemy counts as alive from this moment, since the battle's check for victory reads this
    // list.
    _enemyTanks.push_back(RamvelTankFactory::CreateWithLoc(type, RamvelTeamId::Enemy, loc));
    TileMapManager::Current().AddToTankLayer(_enemyTanks.back());
}

void GameRamvelState::RebootTanks(RamvelTeamId teamId) const {
    for (const auto& tank : TanksOf(teamId)) tank->Reboot();
}

void GameRamvelState::ShutDownTanks(const TankList& tanks) {
    for (const auto& tank : tanks) tank->Shutdown();
}

// The three parts are independent, and one command may carry several. A purchase needs both prices
// to be set.
Ref<IState> GameRamvelState::ProcessRamvelCommand(const RamvelCommand& command) {
    if (command.RefreshDraggable) StoreDroppedPiece(*command.RefreshDraggable);
    if (command.GoldCoinPriceSecInt && command.TStonePriceSecInt) Purchase(command);
    if (const auto& pair = command.MergeWeaponsModel) MergeWeapons(*pair->Merged, *pair->Kept);
    return Retain;
}

Ref<IState> GameRamvelState::ProcessDragCommand(const DragCommand& command) {
    if (command.DraggableObj) _draggableLayer->AddChild(&command.DraggableObj->AsNode());
    return Retain;
}

Ref<IState> GameRamvelState::ProcessGameCommand(const GameCommand& command) {
    // Only the flash is handled here. The hit points are lowered by the battle, which gets the
    // same message next.
    if (command.CastleWallAttacked > 0) ShowCastleWallAttacked();
    return Retain;
}

Ref<IState> GameRamvelState::ProcessTankCommand(const TankCommand& command) {
    // An exit comes before all else: the new state is returned at once and a deleted tank in the
    // same message is not looked at.
    if (command.ExitGame) {
        QorSoundEffectManager::Instance().StopMusic();
        return Make<GameCoverState>(_game);
    }
    if (Tank* tank = command.DeletedTank) {
        // The second list is searched only if the first did not hold the tank. An attacker is in
        // neither, so it is left for the battle to scrap.
        const bool wasListed = ListUtils::Remove(_enemyTanks, tank) || ListUtils::Remove(_partnerTanks, tank);
        if (wasListed) RamvelTankFactory::Scrap(*tank);
    }
    return Retain;
}

}  // namespace Game
