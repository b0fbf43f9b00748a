/*
 * Plays a battle as a chain of waits. `OnEnterTime` polls one condition, and when it holds runs
 * the step stored with it, which usually ends by setting the next wait through `When`. Each of the
 * two rounds goes the same way: `SendEnemy` waits until the enemy is near, `Explain` halts it
 * behind a popup, and `Fight` wakes both sides and waits until no enemy is left. The tank and the
 * weapon button are looked up once, in the constructor, and `OnEnter` must find both before any
 * other step may use them.
 */
#include "defence_screens/tutorials/game_ramvel_play_tutorial_state.h"

#include <algorithm>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/tank/tank.h"
#include "battlefield/tank/tank_head.h"
#include "data/player_prefs_manager.h"
#include "defence/weapon_button/ramvel_weapon_button.h"
#include "defence_screens/tutorials/description_popups.h"
#include "framework/list_utils.h"

namespace Game {
namespace {

constexpr int TutorialMission = 0;
/// Straight ahead of a new player's tank.
constexpr Vector2Int EnemyStartLoc{6, 31};
// Counted along y in either direction: with the defender in row 5, an enemy coming down from row
// 31 is stopped at row 15.
constexpr int NearRows = 10;
constexpr float FacingUp = 270;

template <class Piece>
Ref<Piece> FirstOn(const std::vector<Ref<Piece>>& pieces, const std::vector<Vector2Int>& tiles) {
    // The order of `pieces` decides, not that of `tiles`: with two pieces in place, the one
    // earlier in the list is taken. The result is null when none stands on a listed tile.
    const auto found = std::ranges::find_if(
        pieces, [&](const Ref<Piece>& piece) { return ListUtils::Contains(tiles, piece->CurrentLocation()); });
    return found == pieces.end() ? nullptr : *found;
}

}  // namespace

GameRamvelPlayTutorialState::GameRamvelPlayTutorialState(GameRamvelState& host)
    : GameRamvelPlayState(host),
      _equippedTank(FirstOn(host.PartnerTanks(), TileMapManager::Current().DefenseLocations())),
      _weaponButton(FirstOn(host.AllWeaponButtons(), TileMapManager::Current().WeaponLocations())) {}

void GameRamvelPlayTutorialState::OnEnter() {
    if (!_equippedTank || !_weaponButton) {
        // Put off by a delay of 0 instead of called directly, so that the `Goto` isn't made from
        // inside `OnEnter`.
        Delay(&GameRamvelPlayTutorialState::SkipLesson, 0);
        return;
    }
    FocusCamera();
    _host.ShutDownTanks(RamvelTeamId::Mine);
    StandDown();
    TriggerExecuteWeaponBtns(true);
    // Stays off through the whole first round; `Tutorial02` turns it on.
    _weaponButton->SetEnabled(false);
    AnnounceMission(TutorialMission, [this] { SendEnemy(&GameRamvelPlayTutorialState::Tutorial01); });
}

void GameRamvelPlayTutorialState::OnExit() {
    _popup.DisposeAndReset();
    GameRamvelPlayState::OnExit();
}

Ref<IState> GameRamvelPlayTutorialState::OnEnterTime() {
    // The step is cleared before it runs, because it may call `When` itself; clearing it
    // afterwards would wipe out the wait it had just set. The null check comes first, as
    // `_condition` is still empty until the first `When`, and calling an empty `std::function`
    // throws.
    if (_nextStep && _condition()) (this->*std::exchange(_nextStep, nullptr))();
    return Retain;
}

void GameRamvelPlayTutorialState::When(std::function<bool()> condition, Step step) {
    _condition = std::move(condition);
    _nextStep = step;
}

void GameRamvelPlayTutorialState::SendEnemy(Step lesson) {
    if (!GenerateWaveEnemies(EnemyStartLoc)) return;
    // `Fight` lets the second round begin only when the enemy list is empty, so the front entry is
    // then the newcomer.
    const Ref<Tank> enemy = _host.EnemyTanks().front();
    enemy->Reboot();
    When(
        [this, enemy] { return std::abs(enemy->CurrentLocation().y - _equippedTank->CurrentLocation().y) <= NearRows; },
        lesson);
}

void GameRamvelPlayTutorialState::Explain(Ref<AbstractPopup> popup, Callback afterwards) {
    _host.ShutDownTanks(RamvelTeamId::Enemy);
    // Kept in a member so that `OnExit` can dispose of a popup that is still open when the battle
    // is left.
    _popup = std::move(popup);
    _popup->Show(Guard(std::move(afterwards)));
}

void GameRamvelPlayTutorialState::Fight(const std::string& defenderOrders, Step afterwards) {
    _host.RebootTanks(RamvelTeamId::Enemy);
    _equippedTank->Reboot(defenderOrders);
    // Ends on an empty enemy list, whatever brought the enemy down.
    When([this] { return _host.EnemyTanks().empty(); }, afterwards);
}

void GameRamvelPlayTutorialState::StandDown() const {
    _equippedTank->Shutdown();
    _equippedTank->Head().Face(FacingUp);
}

void GameRamvelPlayTutorialState::Tutorial01() {
    Explain(Make<TutorialDescPopup>("PlayTutorial01"),
            [this] { Fight({}, &GameRamvelPlayTutorialState::FinishTutorial01); });
}

void GameRamvelPlayTutorialState::FinishTutorial01() {
    StandDown();
    RecycleTeamAmmo(RamvelTeamId::Mine);
    SendEnemy(&GameRamvelPlayTutorialState::Tutorial02);
}

void GameRamvelPlayTutorialState::Tutorial02() {
    Explain(Make<TutorialDescWithLaunchSubWeaponPopup>(), [this] {
        // With the main weapon forbidden, the enemy is left for the weapon button, which is
        // enabled only now that the explanation is over.
        Fight(PilotOrders::DontUseMainWeapon, &GameRamvelPlayTutorialState::FinishTutorial02);
        _weaponButton->SetEnabled(true);
    });
}

void GameRamvelPlayTutorialState::FinishTutorial02() {
    _weaponButton->SetEnabled(false);
    StandDown();
    // Apart from `SkipLesson`, this is the one place where the state records the tutorial as
    // finished; leaving earlier in the lesson records nothing.
    PlayerPrefsManager::SetPlayGameTutorialFinished();
    CheckAllEnemiesDestroyed(false);
}

/// Only a veteran whose tutorial record was damaged gets here without a tank and a weapon in place.
void GameRamvelPlayTutorialState::SkipLesson() {
    PlayerPrefsManager::SetPlayGameTutorialFinished();
    Goto(_host.MainOrTutorialMainState());
}

}  // namespace Game
