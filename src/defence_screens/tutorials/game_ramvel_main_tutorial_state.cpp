/*
 * Picks the first unfinished lesson, shows its popup and, once the player has made the swipe it
 * teaches, goes to that lesson's screen. Playing comes first, then the garage, then the store.
 * When all three are finished, a closing notice comes up instead, and the plain main state follows
 * it.
 */
#include "defence_screens/tutorials/game_ramvel_main_tutorial_state.h"

#include "battlefield/controls/draggable_area.h"
#include "battlefield/tank/tank.h"
#include "data/player_prefs_manager.h"
#include "defence/game_ramvel_state.h"
#include "defence/weapon_button/ramvel_weapon_button.h"
#include "defence_screens/store/game_ramvel_store_state.h"
#include "defence_screens/tutorials/all_tutorial_complete_popup.h"
#include "defence_screens/tutorials/game_ramvel_garage_tutorial_state.h"
#include "defence_screens/tutorials/game_ramvel_play_tutorial_state.h"
#include "defence_screens/tutorials/gesture_lesson_popups.h"
#include "shell/qor_game.h"

namespace Game {

void GameRamvelMainTutorialState::OnEnter() {
    SettleIn(RamvelEpisode::Tutorial);
    Delay(&GameRamvelMainTutorialState::ChooseLesson, LessonPauseMs);
}

void GameRamvelMainTutorialState::OnExit() {
    _popup.DisposeAndReset();
    GameRamvelMainState::OnExit();
}

template <class Popup, class Screen>
void GameRamvelMainTutorialState::Teach(Swipe swipe) {
    // The swipe argument is the DraggableArea method that registers the handler, such as OnDragUp
    // for the garage. The handler only closes the popup, whose callback then changes the screen.
    _popup = Make<Popup>();
    _popup->Show(Guard([this] { Goto(Make<Screen>(_host)); }));
    _draggingArea = Make<DraggableArea>(false);
    (*_draggingArea.*swipe)([this] { _popup->Close(); });
    // The area joins the layer only after the pause, so a swipe made before then does not close
    // the popup.
    Delay([this] { _host.Game().DraggableLayer().AddChild(_draggingArea); }, LessonPauseMs);
}

void GameRamvelMainTutorialState::ChooseLesson() {
    if (!PlayerPrefsManager::IsPlayGameTutorialFinished()) {
        Teach<DragToPlayTutorialPopup, GameRamvelPlayTutorialState>(&DraggableArea::OnDragDown);
    } else if (!PlayerPrefsManager::IsGarageTutorialFinished()) {
        Teach<DragToGarageTutorialPopup, GameRamvelGarageTutorialState>(&DraggableArea::OnDragUp);
    } else if (!PlayerPrefsManager::IsStoreTutorialFinished()) {
        Teach<DragToStoreTutorialPopup, GameRamvelStoreState>(&DraggableArea::OnDragLeft);
    } else {
        ShowClosingNotice();
    }
}

void GameRamvelMainTutorialState::ShowClosingNotice() {
    // The garage's lesson has hidden the pieces that it did not need.
    for (const auto& tank : _host.PartnerTanks()) tank->SetVisible(true);
    for (const auto& button : _host.AllWeaponButtons()) button->SetVisible(true);
    // This is recorded as the notice comes up, without waiting for the player to close it.
    PlayerPrefsManager::SetFinishedNotifyDisplayed();
    _popup = Make<AllTutorialCompletePopup>();
    _popup->Show(Guard([this] { Goto(Make<GameRamvelMainState>(_host)); }));
}

}  // namespace Game
