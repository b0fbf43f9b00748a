/*
 * Runs the garage screen: it points the camera at the garage, makes the partners' tanks and the
 * weapon buttons draggable, and lets the player leave by swiping down. Leaving by swipe needs at
 * least one tank whose saved tile is on the wall. The exit turns dragging off again and removes
 * the swipe area and the help button.
 */
#include "defence_screens/game_ramvel_garage_state.h"

#include <algorithm>

#include "battlefield/controls/draggable_area.h"
#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/pilot.h"
#include "battlefield/tank/tank.h"
#include "data/player_prefs_manager.h"
#include "defence/game_ramvel_state.h"
#include "defence/help_button.h"
#include "defence/weapon_button/ramvel_weapon_button.h"
#include "defence_screens/gesture_help_states.h"
#include "framework/game_camera.h"
#include "framework/i18n.h"
#include "framework/list_utils.h"
#include "shell/popups/notify_popup.h"
#include "shell/qor_game.h"
#include "shell/triggers.h"

namespace Game {
namespace {

/// From the lowest camera stop: far enough up to see the wall as well.
constexpr Vector2 FocusOffset{0, 360};
constexpr int SwipeAreaDelayMs = 168;
constexpr int MinTanksOnWall = 1;

// A piece with no saved tile counts as being on none of them.
bool IsSavedOn(const std::string& itemId, const std::vector<Vector2Int>& tiles) {
    const std::optional<RamvelLocModel> saved = PlayerPrefsManager::GetRamvelLocModel(itemId);
    return saved && ListUtils::Contains(tiles, saved->loc);
}

// Serves tanks and buttons alike, as both have a topic. The host is handed over only when dragging
// is switched on; switching it off takes the topics alone.
template <class Pieces>
void SwitchDragging(const Pieces& pieces, bool areDraggable, GameRamvelState& host) {
    std::vector<std::string> topics;
    topics.reserve(pieces.size());
    for (const auto& piece : pieces) topics.push_back(piece->TopicId());
    if (areDraggable) {
        Triggers::Instance().TriggerEnableDragging(topics, &host);
    } else {
        Triggers::Instance().TriggerDisAbleDragging(topics);
    }
}

}  // namespace

GameRamvelGarageState::GameRamvelGarageState(GameRamvelState& host)
    : _host(host), _focusObject(Make<FocusObject>(GameRamvelState::CameraStop(0) + FocusOffset)) {}

void GameRamvelGarageState::OnEnter() {
    ShowGarage();
    SwitchDraggables(true);
    _helpBtn = Make<HelpButton>([this] { Goto(Make<GameRamvelGarageGestureDescState>(_host)); });
    // The swipe area comes later than the rest, so for the first 168 milliseconds no swipe can
    // leave the screen.
    Delay(&GameRamvelGarageState::SetDraggableArea, SwipeAreaDelayMs);
}

void GameRamvelGarageState::OnExit() {
    SwitchDraggables(false);
    // Still empty if the screen is left before the delayed call has made it, for instance through
    // the help button.
    _draggingArea.DisposeAndReset();
    _helpBtn.DisposeAndReset();
}

void GameRamvelGarageState::ShowGarage() {
    GameCamera::Default().FocusObject = _focusObject;
    Triggers::Instance().TriggerRiseOrPullDownMyInfoPanel(true);
}

void GameRamvelGarageState::SwitchTankDraggables(bool areDraggable) const {
    SwitchDragging(_host.PartnerTanks(), areDraggable, _host);
}

void GameRamvelGarageState::SwitchWepBtnDraggables(bool areDraggable) const {
    SwitchDragging(_host.AllWeaponButtons(), areDraggable, _host);
}

void GameRamvelGarageState::SwitchDraggables(bool areDraggable) const {
    SwitchTankDraggables(areDraggable);
    SwitchWepBtnDraggables(areDraggable);
}

bool GameRamvelGarageState::CheckEquippedTankCountGreaterOrEqualTo(int checkCount) const {
    // A tank's tile is saved under its pilot's topic, whereas the dragging switch above addresses
    // the tank by its own.
    const auto isOnWall = [](const Ref<Tank>& tank) {
        return IsSavedOn(tank->Owner()->TopicId(), TileMapManager::Current().DefenseLocations());
    };
    return std::ranges::count_if(_host.PartnerTanks(), isOnWall) >= checkCount;
}

bool GameRamvelGarageState::CheckEquippedWepBtnCountGreaterOrEqualTo(int checkCount) const {
    // Buttons go by their own topic. One that is saved on a garage tile is not counted, because
    // only the weapon tiles are compared.
    const auto isEquipped = [](const Ref<RamvelWeaponButton>& button) {
        return IsSavedOn(button->TopicId(), TileMapManager::Current().WeaponLocations());
    };
    return std::ranges::count_if(_host.AllWeaponButtons(), isEquipped) >= checkCount;
}

void GameRamvelGarageState::SetDraggableArea() {
    _draggingArea = _host.Game().DraggableLayer().AddChild(Make<DraggableArea>(true));
    _draggingArea->OnDragDown([this] { TryToLeave(); });
}

// With no tank on the wall the player gets a notice and stays; the swipe area remains, so the next
// swipe tries again.
void GameRamvelGarageState::TryToLeave() {
    if (CheckEquippedTankCountGreaterOrEqualTo(MinTanksOnWall)) {
        Goto(_host.MainOrTutorialMainState());
    } else {
        Make<NotifyPopup>(I18N::Translate("ThereMustBeAtLeastNEquippedTank", MinTanksOnWall))->Show();
    }
}

}  // namespace Game
