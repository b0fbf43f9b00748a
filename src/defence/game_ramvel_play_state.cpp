/*
 * Runs one battle, from its first wave to the return to the hub. Waves follow each other through a
 * delay that the sending method books again for itself, while messages about tanks and the wall
 * feed the rewards, the attackers' list and the wall's hit points. A battle ends when a tick finds
 * neither waves nor enemies left, or when the wall's hit points reach zero. Both ends pass through
 * SetGameFinished, whose flag keeps a second end from starting. Rewards are adjusted and saved
 * ahead before the end popup is made, and saved as earned in its callback.
 */
#include "defence/game_ramvel_play_state.h"

#include <algorithm>
#include <ranges>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/tank/tank.h"
#include "defence/mission_end_popup.h"
#include "defence/tank_factories.h"
#include "defence/weapon_button/ramvel_weapon_button.h"
#include "display/qor_sound_effect_manager.h"
#include "framework/counter_map.h"
#include "framework/game_camera.h"
#include "framework/list_utils.h"
#include "shell/popups/mission_notify_popup.h"
#include "shell/qor_game.h"
#include "shell/triggers.h"
#include "weapons/ammo.h"

namespace Game {
namespace {

constexpr Vector2 MyAttackerPosLeft{40, 1680};
constexpr Vector2 MyAttackerPosRight{1000, 1680};

/// A wave has this long for each of its tanks before the next one comes.
constexpr int WaveMsPerTank = 1000;
constexpr int LockIconFrames = 6;
constexpr int VictoryPauseMs = 1200;

// The fall of the wall.
constexpr int ExplosionIntervalMs = 150;
constexpr int ExplosionShakeMs = 1000;
constexpr float ExplosionAlpha = 0.75f;
constexpr Vector2Int FirstExplosionTile{2, 18};
constexpr Vector2Int LastExplosionTile{10, 19};
constexpr int DefeatShowMs = 3000;
constexpr int DefeatAftermathMs = 1000;

/// By value, because a destroyed tank may be deleted from its list at once.
void DestroyTanks(TankList tanks) {  // NOLINT(performance-unnecessary-value-param)
    for (const auto& tank : tanks) tank->TriggerDestroy();
}

}  // namespace

// The mission reference is bound once, so the call to UpdateFinishedMission at the victory does
// not rebind it to another mission.
GameRamvelPlayState::GameRamvelPlayState(GameRamvelState& host)
    : _host(host),
      _mission(host.Missions().CurrentMission()),
      _focusObject(Make<FocusObject>(GameRamvelState::FrontLineFocus())) {
    Bind(&GameRamvelPlayState::ProcessGameCommand);
    Bind(&GameRamvelPlayState::ProcessTankCommand);
    Bind(&GameRamvelPlayState::ProcessRamvelTankCommand);
}

void GameRamvelPlayState::OnEnter() {
    FocusCamera();
    // The wall is refilled before the first wave goes out, so hit points lost in an earlier battle
    // do not carry over.
    _host.SetCastleWallHp(GameRamvelState::FullCastleWallHp());
    SetTankLockerImages();
    GenerateEnemiesProcessor();
    TriggerExecuteWeaponBtns(true);
    AnnounceMission(_host.Missions().MissionDisplayNo());
}

void GameRamvelPlayState::OnExit() {
    TriggerExecuteWeaponBtns(false);
    CleanLockerOfTanks();
    // The host's clean-up covers only its partner and enemy lists, so attackers that are still
    // listed have to be scrapped here.
    for (const auto& tank : _attackers) RamvelTankFactory::Scrap(*tank);
}

Ref<IState> GameRamvelPlayState::OnEnterTime() {
    if (EveryNthFrame(LockIconFrames)) UpdateMyTankLockIcon();
    CheckAllEnemiesDestroyed(true);
    return Retain;
}

void GameRamvelPlayState::FocusCamera() { GameCamera::Default().FocusObject = _focusObject; }

void GameRamvelPlayState::AnnounceMission(int missionNo, Callback afterwards) {
    Triggers::Instance().TriggerUpdateCurrentMissionNo(missionNo);
    Make<MissionNotifyPopup>("MISSION " + std::to_string(missionNo))->Show(Guard([afterwards = std::move(afterwards)] {
        Triggers::Instance().TriggerMoveInOrOutMissionLabel(true);
        if (afterwards) afterwards();
    }));
}

Ref<IState> GameRamvelPlayState::ProcessGameCommand(const GameCommand& command) {
    // Hits after the end are dropped, so they can neither begin a second defeat nor turn a victory
    // into one.
    if (command.CastleWallAttacked > 0 && !_isGameFinished) DamageCastleWall(command.CastleWallAttacked);
    if (command.WatchedVideo) {
        _rewards.TakeOffer();
        _rewards.SaveAhead();
    }
    return Retain;
}

Ref<IState> GameRamvelPlayState::ProcessTankCommand(const TankCommand& command) {
    _rewards.Add(command);
    // The host handles the same message first and scraps the tanks of its own lists. Remove fails
    // for those, so only an attacker of this battle is scrapped here.
    if (command.DeletedTank && ListUtils::Remove(_attackers, command.DeletedTank)) {
        RamvelTankFactory::Scrap(*command.DeletedTank);
    }
    return Retain;
}

Ref<IState> GameRamvelPlayState::ProcessRamvelTankCommand(const RamvelTankCommand& command) {
    if (command.CreateTankAttacker && command.AttackerType) {
        CreateTankAttacker(*command.CreateTankAttacker, *command.AttackerType);
    }
    return Retain;
}

// Sends one wave and books the next by the size of the one just sent: five tanks give 5 * 1000 =
// 5000 ms. Nothing is booked after the last wave.
void GameRamvelPlayState::GenerateEnemiesProcessor() {
    if (!GenerateWaveEnemies()) return;
    // New enemies idle until they are started, so this signal has to follow each wave.
    Triggers::Instance().TriggerStartPlay();
    if (!HasWavesLeft()) return;
    // GenerateWaveEnemies has already raised the count, so the wave just sent is at the index one
    // below it.
    const auto tankCount = std::ssize(_mission.Waves[_sentWaveCount - 1].TankTypes);
    Delay(&GameRamvelPlayState::GenerateEnemiesProcessor, tankCount * WaveMsPerTank);
}

bool GameRamvelPlayState::GenerateWaveEnemies(std::optional<Vector2Int> assignedLoc) {
    if (!HasWavesLeft()) return false;
    std::vector<Vector2Int> freeLocs;
    // The range is evaluated once, so the count goes up by one for the wave and not for each tank.
    for (const RamvelTankType type : _mission.Waves[_sentWaveCount++].TankTypes) {
        // Tanks share a tile only when there are too few.
        if (freeLocs.empty()) {
            // The list is refilled whenever it runs dry: with three tiles and five tanks, three
            // tanks get a tile each and the other two draw from a fresh list. It must hold a tile
            // after the refill, because value() below needs one.
            freeLocs = assignedLoc ? std::vector{*assignedLoc} : TileMapManager::Current().EnemyRebornLocations();
        }
        _host.CreateEnemyAi(ListUtils::TakeRandomOne(freeLocs).value(), type);
    }
    return true;
}

Vector2 GameRamvelPlayState::AttackerStartPos() {
    struct AttackerEntry {};
    // The local type is the counter's key, so no other count interferes. An odd count gives x =
    // 40, an even one x = 1000.
    return CounterMap::Instance().Next<AttackerEntry>() % 2 == 1 ? MyAttackerPosLeft : MyAttackerPosRight;
}

void GameRamvelPlayState::CreateTankAttacker(Vector2 position, RamvelTankType type) {
    const auto tank = RamvelTankFactory::CreateWithPos(type, RamvelTeamId::Mine, position);
    tank->MarkAsMyRamvelAttacker();
    _attackers.push_back(tank);
    TileMapManager::Current().AddToTankLayer(tank);
    // The signal names this tank's own pilot, so the Attack order does not go to the others. It
    // comes last, when the tank is already on the map.
    Triggers::Instance().TriggerStartPlay(tank->Owner()->TopicId(), PilotOrders::Attack);
}

void GameRamvelPlayState::TriggerExecuteWeaponBtns(bool execute) {
    // The buttons get a pointer to the host's own list and not a copy. When the battle is left,
    // null goes out in its place.
    SendToWeaponBtns({.ExecuteWeaponBtn = execute, .PartnerTanks = execute ? &_host.PartnerTanks() : nullptr});
}

void GameRamvelPlayState::SendToWeaponBtns(const RamvelCommand& command) {
    for (const auto& button : _host.AllWeaponButtons()) _host.Game().StatefulObj().Send(button->TopicId(), command);
}

void GameRamvelPlayState::SetTankLockerImages() {
    for (const auto& tank : _host.PartnerTanks()) {
        const auto icon = Make<QorSprite>("icon_lockWeapon0000");
        const Vector2 room = tank->ColliderSize() - icon->NaturalSize();
        // Half the difference in size is taken off the tank's position: a collider 80 wide and an
        // icon 30 wide put the icon 25 to the left.
        icon->SetPosition(tank->GetPosition() - room / 2);
        icon->SetVisible(false);
        // The icon is the tank's sibling and not its child, so it does not go away with the tank
        // and CleanLockerOfTanks has to dispose it.
        tank->Parent()->AddChild(icon);
        _lockIcons.push_back({tank, icon});
    }
}

void GameRamvelPlayState::UpdateMyTankLockIcon() {
    for (const auto& [tank, icon] : _lockIcons) icon->SetVisible(!tank->Head().IsReadyToFire());
}

void GameRamvelPlayState::CleanLockerOfTanks() {
    // The list is emptied before the icons are disposed. A battle played to its end comes here
    // twice, from SetGameFinished and from OnExit, and the second call finds nothing.
    for (const LockIcon& lock : std::exchange(_lockIcons, {})) lock.Icon->Dispose();
}

void GameRamvelPlayState::RecycleTeamAmmo(RamvelTeamId teamId) {
    for (const auto& tank : _host.TanksOf(teamId)) {
        // The shots are gathered first, because recycling one may change the launcher's list while
        // it is being walked.
        std::vector<Ref<IAmmo>> launched;
        for (const auto& launcher : tank->Head().Equipments()) {
            launched.insert(launched.end(), launcher->LaunchedAmmos().rbegin(), launcher->LaunchedAmmos().rend());
        }
        for (const auto& ammo : launched) ammo->TriggerRecycle();
    }
}

void GameRamvelPlayState::SetGameFinished() {
    _isGameFinished = true;
    SendToWeaponBtns({.DisableRamvelWeaponBtns = true});
    // A defeat can come while the next wave is still booked, and that wave must not appear on a
    // finished field.
    CancelDelay(&GameRamvelPlayState::GenerateEnemiesProcessor);
    CleanLockerOfTanks();
}

void GameRamvelPlayState::CheckAllEnemiesDestroyed(bool showVideoRewardsPopup) {
    if (_isGameFinished || !IsAllWaveFinished()) return;
    SetGameFinished();
    // Recorded before the pause, so it does not depend on the popup being shown or closed.
    _host.Missions().UpdateFinishedMission();
    Delay([=, this] { ShowVictory(showVideoRewardsPopup); }, VictoryPauseMs);
}

void GameRamvelPlayState::ShowVictory(bool showVideoRewardsPopup) {
    _rewards.AdjustEarned(true);
    _rewards.SaveAhead();
    Make<MissionEndPopup>(_rewards.Earned(), _rewards.CompletionBonus(), showVideoRewardsPopup)->Show(Guard([this] {
        RecycleTeamAmmo(RamvelTeamId::Mine);
        // Partners stay switched on until this callback, whereas a defeat shuts them down at once.
        _host.ShutDownTanks(RamvelTeamId::Mine);
        _rewards.SaveEarned();
        ReturnToHub();
    }));
}

void GameRamvelPlayState::DamageCastleWall(float damage) {
    // Stopping at zero keeps negative values from the bar: 30 points less 45 give 0, which begins
    // the defeat.
    const float hp = std::max(_host.CurrentCastleWallHp() - damage, 0.0f);
    _host.SetCastleWallHp(hp);
    if (hp <= 0) BeginDefeat();
}

void GameRamvelPlayState::BeginDefeat() {
    SetGameFinished();
    // Unknown stands for both sides, so partners and enemies stop together. The attackers are in
    // neither host list and need the next call.
    _host.ShutDownTanks(RamvelTeamId::Unknown);
    GameRamvelState::ShutDownTanks(_attackers);
    // At one explosion every 150 ms, about 20 go off in the 3000 ms before ShowDefeat. They
    // continue behind the popup, without sound, until its callback cancels them.
    Repeat(&GameRamvelPlayState::RepeatExplodeAndShake, ExplosionIntervalMs);
    Delay(&GameRamvelPlayState::ShowDefeat, DefeatShowMs);
}

void GameRamvelPlayState::RepeatExplodeAndShake() {
    TileMapManager& map = TileMapManager::Current();
    // Next is given one past the last tile, so that column 10 and row 19 can come up too: 9
    // columns by 2 rows, 18 tiles.
    const Vector2Int tile{RandomUtils::Next(FirstExplosionTile.x, LastExplosionTile.x + 1),
                          RandomUtils::Next(FirstExplosionTile.y, LastExplosionTile.y + 1)};
    const auto explosion = EffectFactory::Generate("eff_vehicleExplode", map.CalcCenterPosOfTileLoc(tile), {}, true);
    explosion->SetAlpha(ExplosionAlpha);
    map.AddEffect(explosion);
    // A shake lasts longer than the gap between explosions, so the camera does not rest. The last
    // one has to be ended by StopShake.
    GameCamera::Default().Shake(ExplosionShakeMs);
    if (_isExplosionAudible) {
        QorSoundEffectManager::Instance().PlaySound("snd_explode", tile, map.CameraCenterLocation());
    }
}

void GameRamvelPlayState::ShowDefeat() {
    _isExplosionAudible = false;
    // Shots are reached through the tanks that launched them, so they are recalled before the
    // tanks are destroyed and may leave their list.
    RecycleTeamAmmo(RamvelTeamId::Enemy);
    DestroyTanks(_host.EnemyTanks());
    RecycleTeamAmmo(RamvelTeamId::Mine);
    DestroyTanks(_attackers);

    _rewards.AdjustEarned(false);
    _rewards.SaveAhead();
    // A defeat has no completion bonus to show.
    Make<MissionEndPopup>(_rewards.Earned(), std::nullopt, true)->Show(Guard([this] {
        CancelRepeat(&GameRamvelPlayState::RepeatExplodeAndShake);
        GameCamera::Default().StopShake();
        _rewards.SaveEarned();
        Delay(&GameRamvelPlayState::ReturnToHub, DefeatAftermathMs);
    }));
}

void GameRamvelPlayState::ReturnToHub() { Goto(_host.MainOrTutorialMainState()); }

}  // namespace Game
