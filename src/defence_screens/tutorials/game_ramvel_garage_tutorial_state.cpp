/*
 * Leads the player through the garage in three steps, each introduced by a popup. When one of the
 * first two popups ends, one kind of piece becomes draggable and a repeated check waits until two
 * are equipped; then that kind is locked again and the next step follows after a pause. The last
 * popup is closed by a swipe down, which leads back to the main tutorial state.
 */
#include "defence_screens/tutorials/game_ramvel_garage_tutorial_state.h"

#include <algorithm>

#include "battlefield/controls/draggable_area.h"
#include "battlefield/tank/tank.h"
#include "data/player_prefs_manager.h"
#include "defence/game_ramvel_state.h"
#include "defence/weapon_button/ramvel_weapon_button.h"
#include "defence_screens/tutorials/description_popups.h"
#include "defence_screens/tutorials/game_ramvel_main_tutorial_state.h"
#include "defence_screens/tutorials/gesture_lesson_popups.h"
#include "framework/list_utils.h"
#include "shell/qor_game.h"

namespace Game {
namespace {

/// Of each kind.
constexpr int PiecesToEquip = 2;

// In a new save these hold the piece that is already equipped, and the one that the lesson points at.
constexpr std::array TankColumns{4, 6};
constexpr std::array WeaponColumns{5, 6};

/// A merge, or a piece parked elsewhere before a restart, must not leave the player short of pieces for the step.
template <class Pieces>
void ShowAllIfTooFew(const Pieces& pieces) {
    // Equipped pieces count too. If only one of the two chosen columns holds a piece, the count is
    // 1 and all the pieces are shown.
    if (std::ranges::count_if(pieces, [](const auto& piece) { return piece->IsVisible(); }) >= PiecesToEquip) return;
    for (const auto& piece : pieces) piece->SetVisible(true);
}

template <class Pieces>
void ShowOnlyColumns(const Pieces& pieces, const std::array<int, 2>& columns) {
    // The other pieces are only hidden. The main tutorial state shows them again with its closing
    // notice.
    for (const auto& piece : pieces) piece->SetVisible(ListUtils::Contains(columns, piece->CurrentLocation().x));
    ShowAllIfTooFew(pieces);
}

}  // namespace

void GameRamvelGarageTutorialState::OnEnter() {
    ShowOnlyColumns(_host.PartnerTanks(), TankColumns);
    ShowOnlyColumns(_host.AllWeaponButtons(), WeaponColumns);
    ShowGarage();
    Delay(&GameRamvelGarageTutorialState::Tutorial01, LessonPauseMs);
}

void GameRamvelGarageTutorialState::OnExit() {
    _popup.DisposeAndReset();
    GameRamvelGarageState::OnExit();
}

void GameRamvelGarageTutorialState::Explain(Ref<AbstractPopup> popup, Callback afterwards) {
    // The popup is kept in the member so that OnExit can dispose it and the last step's swipe can
    // close it.
    _popup = std::move(popup);
    _popup->Show(Guard(std::move(afterwards)));
}

void GameRamvelGarageTutorialState::Tutorial01() {
    Explain(Make<TutorialDescWithDragTankToEquippedLocPopup>(), [this] {
        SwitchTankDraggables(true);
        Repeat(&GameRamvelGarageTutorialState::WaitForTanks);
    });
}

void GameRamvelGarageTutorialState::WaitForTanks() {
    if (!CheckEquippedTankCountGreaterOrEqualTo(PiecesToEquip)) return;
    CancelRepeat(&GameRamvelGarageTutorialState::WaitForTanks);
    SwitchTankDraggables(false);
    Delay(&GameRamvelGarageTutorialState::Tutorial02, LessonPauseMs);
}

void GameRamvelGarageTutorialState::Tutorial02() {
    Explain(Make<TutorialDescWithDragWepBtnToWepLocPopup>(), [this] {
        SwitchWepBtnDraggables(true);
        Repeat(&GameRamvelGarageTutorialState::WaitForWeapons);
    });
}

void GameRamvelGarageTutorialState::WaitForWeapons() {
    // This is repeated on each check because weapons can merge while the player drags them, which
    // may leave fewer than two in sight.
    ShowAllIfTooFew(_host.AllWeaponButtons());
    if (!CheckEquippedWepBtnCountGreaterOrEqualTo(PiecesToEquip)) return;
    CancelRepeat(&GameRamvelGarageTutorialState::WaitForWeapons);
    SwitchWepBtnDraggables(false);
    Delay(&GameRamvelGarageTutorialState::Tutorial03, LessonPauseMs);
}

void GameRamvelGarageTutorialState::Tutorial03() {
    // This has to be set before the main tutorial state is entered: its ChooseLesson reads the
    // flag and would send the player back here.
    PlayerPrefsManager::SetGarageTutorialFinished();
    Explain(Make<DragToFrontLineOfCastleTutorialPopup>(), [this] { Goto(Make<GameRamvelMainTutorialState>(_host)); });
    _draggingArea = _host.Game().DraggableLayer().AddChild(Make<DraggableArea>(false));
    // The swipe only closes the popup. The change of state comes from the callback given to
    // Explain.
    _draggingArea->OnDragDown([this] { _popup->Close(); });
}

}  // namespace Game
