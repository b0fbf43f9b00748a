/*
 * Brings a playtest from the cover to the hub and plays battles from there through taps, drags and
 * swipes. The constructor and ManTheWall both end in EnterFromCover, so either leaves the game at
 * the hub. StartBattle, FightToTheEnd and ReturnToHub belong in that order, as each ends by
 * checking for the screen or popup that the next one starts from.
 */
#include "scenarios/castle_scenario.h"

#include <algorithm>

#include "data/player_prefs_manager.h"
#include "framework/i18n.h"
#include "playtest/castle_steps.h"
#include "shell/popups/popup_manager.h"
#include "shell/triggers.h"

namespace Game {

CastleScenario::CastleScenario(const PlaytestOptions& options, std::optional<int> mission) : Scenario(options) {
    WaitForCover();
    SetTutorialsDone();
    if (mission) SetMission(*mission);
    EnterFromCover();
}

void CastleScenario::EnterFromCover() {
    Wait(1000);
    TapLabel(I18N::Translate("RamvelMode"));
    Wait(2000);
    ASSERT_TRUE(IsOn("GameRamvelMainState"));
}

void CastleScenario::ManTheWall(const std::vector<std::string>& weaponIds) {
    using Prefs = PlayerPrefsManager;
    Vector2Int tile{4, 18};
    for (const std::string& id : Prefs::RamvelOwnedVehicleModelIdList()) {
        Prefs::SetRamvelOwnedVehicleLoc(id, {tile.x++, tile.y});
    }
    // The old weapons go first, so the save holds just the new ones, laid out from {4, 16} to the
    // right: five ids take x 4 to 8.
    Prefs::RemoveRamvelOwnedWeapons(Prefs::RamvelOwnedWeaponModelIdList());
    tile = {4, 16};
    for (const std::string& weaponId : weaponIds) {
        // The same weapon may be listed twice, so the tile is set through the owned id that the
        // add returns for this copy.
        const auto ids = Prefs::AddRamvelOwnedWeapons({RamvelOwnedWeaponModelParams::CreateSecStr(weaponId, 1, false)});
        Prefs::SetRamvelOwnedWeaponLoc(ids.at(0), {tile.x++, tile.y});
    }
    Triggers::Instance().TriggerExitGame();
    EnterFromCover();
}

void CastleScenario::StartBattle() {
    Swipe(SwipeDirection::Down);
    ASSERT_TRUE(IsOn("GameRamvelPlayState"));
}

void CastleScenario::FightToTheEnd() {
    // The bound turns a battle without an end into a failed check below instead of a hang.
    for (int turn = 0; turn < 1200 && !HasModalPopup(); ++turn) {
        const auto weapons = Look().Weapons;
        const auto full = std::ranges::find(weapons, 1, &WeaponView::FullSlots);
        if (full == weapons.end()) {
            Wait(500);
        } else {
            // Turns spent waiting count too; turn 7 aims at x 4 + 2 = 6.
            Drag(full->Position, At({4 + turn % 5, 18}));
        }
    }
    ASSERT_TRUE(Look().HasPopup("MissionEndPopup"));
}

void CastleScenario::ReturnToHub() {
    TapLabel(I18N::Translate("OK"));
    ASSERT_TRUE(WaitUntil([this] { return IsOn("GameRamvelMainState"); }));
}

Vector2 CastleScenario::At(Vector2Int tile) { return CastleSteps::ScreenPositionOf(tile); }

std::vector<TankView> CastleScenario::TanksOfTeam(int team) {
    auto tanks = Look().Tanks;
    std::erase_if(tanks, [team](const TankView& tank) { return tank.Team != team; });
    return tanks;
}

bool CastleScenario::HasModalPopup() { return PopupManager::Instance().HasModalPopup(); }

}  // namespace Game
