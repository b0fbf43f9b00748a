/*
 * Runs the store page from its entry at the right edge to its exit the same way. Swipes are
 * connected once the page has arrived; a swipe right on the first tab, or the close button, stops
 * the page's input and starts the slide out. When that ends, the store tutorial is marked as
 * finished and the host names the next state.
 */
#include "defence_screens/store/game_ramvel_store_state.h"

#include "battlefield/controls/draggable_area.h"
#include "data/player_prefs_manager.h"
#include "defence/game_ramvel_state.h"
#include "defence_screens/store/store_view_page.h"
#include "display/easing.h"
#include "framework/game_camera.h"
#include "shell/qor_game.h"

namespace Game {
namespace {

constexpr int ClosingDelayMs = 200;

/// The view without the rows that have buttons in them.
Rect SwipeRect() {
    Rect rect = GameCamera::Default().ViewRect();
    // The rectangle's y is its lower edge. A view from -600 to 600 with paddings of 100 below and
    // 150 above becomes -500 to 450.
    rect.y += StoreViewPage::BottomPadding;
    rect.height -= StoreViewPage::BottomPadding + StoreViewPage::TopPadding;
    return rect;
}

}  // namespace

void GameRamvelStoreState::OnEnter() {
    QorContainer& layer = _host.Game().DraggableLayer();
    _storePage = layer.AddChild(Make<StoreViewPage>(Guard([this] { OnClose(); }), 0));
    _storePage->SetX(GameCamera::Default().Width());
    _storePage->SetAlpha(0);
    _draggingArea = layer.AddChild(Make<DraggableArea>(SwipeRect(), false));
    Repeat(&GameRamvelStoreState::SlideIn);
}

void GameRamvelStoreState::OnExit() {
    _storePage->Dispose();
    _draggingArea->Dispose();
}

bool GameRamvelStoreState::SlideToward(float x, float alpha) {
    // Kept in a variable so that the glide and the fade both advance every frame; joined directly
    // by &&, the fade would wait until the glide was over.
    const bool isInPlace = Easing::GlideX(*_storePage, x);
    return Easing::Fade(*_storePage, alpha) && isInPlace;
}

void GameRamvelStoreState::SlideIn() {
    if (!SlideToward(0, 1)) return;
    CancelRepeat(&GameRamvelStoreState::SlideIn);
    _draggingArea->OnDragRight([this] { GoBack(); }).OnDragLeft([this] { _storePage->NavigateToNext(); });
}

void GameRamvelStoreState::GoBack() {
    // NavigateToPrev returns false when there is no earlier tab to show, and only then does the
    // swipe leave the store.
    if (_storePage->NavigateToPrev()) return;
    StopTakingOrders();
    BeginSlideOut();
}

void GameRamvelStoreState::OnClose() {
    StopTakingOrders();
    Delay(&GameRamvelStoreState::BeginSlideOut, ClosingDelayMs);
}

void GameRamvelStoreState::StopTakingOrders() {
    _storePage->SwitchTouchable(false);
    _storePage->StopSelling();
}

// After a swipe SlideIn has already ended. After an early close it may still be running, and the
// two slides would pull the page in opposite directions.
void GameRamvelStoreState::BeginSlideOut() {
    // The close button already works while the page is coming in.
    CancelRepeat(&GameRamvelStoreState::SlideIn);
    Repeat(&GameRamvelStoreState::SlideOut);
}

void GameRamvelStoreState::SlideOut() {
    if (!SlideToward(GameCamera::Default().Width(), 0)) return;
    // Recorded before the host is asked for the next state, so that its choice can take this into
    // account.
    PlayerPrefsManager::SetStoreTutorialFinished();
    Goto(_host.MainOrTutorialMainState());
}

}  // namespace Game
