/*
 * Turns a player's actions into swipes, taps and drags, and holds each one back until the game has
 * caught up. Nearly every step follows one pattern: touch, poll the view through Await until the
 * expected screen or popup shows or is gone, then pause while things come to rest. Labels are
 * found by their translated text and pieces by their tile, while the store's tabs and close button
 * have fixed positions. Nothing is remembered between steps, so each relies on the screen where
 * the one before it ended.
 */
#include "playtest/castle_steps.h"

#include <algorithm>

#include "battlefield/map/tile_map_manager.h"
#include "framework/i18n.h"

namespace Game::CastleSteps {
namespace {

constexpr const char* Hub = "GameRamvelMainState";
constexpr const char* TutorialHub = "GameRamvelMainTutorialState";

// Waited out after a new screen is reported, because the view can name it while it still slides,
// and a touch then would land beside its target.
constexpr int SettlingMs = 800;
/// A lesson's box is the slowest of all popups.
constexpr int PopupOpeningMs = 1600;
constexpr int PollMs = 100;
constexpr int PatienceMs = 60'000;

/// A carried piece hovers this far above the finger.
constexpr Vector2 Lift{0, 88};

constexpr Vector2 StoreCloseButton{-320, 600};
constexpr float TabSpacing = 240;
constexpr float TabY = -600;
constexpr float ListTop = 490;
constexpr float ListBottom = -560;

template <class Condition>
void Await(Playtest& game, const std::string& what, Condition condition) {
    // The condition is tested before the first wait, so one that already holds costs no time. Only
    // the requested waits are counted: after 600 of them one last look decides, and then the step
    // throws.
    for (int waited = 0; !condition(game.Look()); waited += PollMs) {
        if (waited >= PatienceMs) throw std::runtime_error("waited in vain for " + what + " in " + game.Look().Screen);
        game.Wait(PollMs);
    }
}

void AwaitAnyHub(Playtest& game) {
    Await(game, "a hub", [](const GameView& view) { return view.Screen == Hub || view.Screen == TutorialHub; });
    game.Wait(SettlingMs);
}

void AwaitGone(Playtest& game, const std::string& popup) {
    Await(game, "the end of " + popup, [&](const GameView& view) { return !view.HasPopup(popup); });
}

bool ShowsText(Playtest& game, const std::string& textId) { return game.Look().Shows(I18N::Translate(textId)); }

/// Scrolls without a flick.
void Scroll(Playtest& game, float distance) { game.Drag({0, -distance / 2}, {0, distance / 2}); }

std::optional<Vector2> FindInList(Playtest& game, const std::string& text) {
    for (const LabelView& label : game.Look().Labels) {
        // Coordinates grow upwards from the middle of the screen. A label whose centre lies
        // outside this band is treated as not found, so that TapProduct scrolls to it instead of
        // tapping near the tabs or the close button.
        if (label.Text == text && label.Center.y > ListBottom && label.Center.y < ListTop) return label.Center;
    }
    return std::nullopt;
}

}  // namespace

void EnterCastle(Playtest& game) {
    game.WaitForCover();
    game.Wait(SettlingMs);
    TapText(game, "RamvelMode");
    AwaitAnyHub(game);
}

void AwaitScreen(Playtest& game, const std::string& screen) {
    Await(game, screen, [&](const GameView& view) { return view.Screen == screen; });
    game.Wait(SettlingMs);
}

void AwaitPopup(Playtest& game, const std::string& popup) {
    Await(game, popup, [&](const GameView& view) { return view.HasPopup(popup); });
    game.Wait(PopupOpeningMs);
}

void AwaitNoPopups(Playtest& game) {
    Await(game, "the popups to close", [](const GameView& view) { return view.Popups.empty(); });
}

void TapText(Playtest& game, const std::string& textId) { game.TapLabel(I18N::Translate(textId)); }

Vector2 ScreenPositionOf(Vector2Int tile) {
    const TileMapManager& map = TileMapManager::Current();
    return map.LocalToGlobal(map.CalcCenterPosOfTileLoc(tile));
}

void FollowGesture(Playtest& game, const std::string& popup, SwipeDirection direction) {
    // The popup has to be seen first: AwaitGone is satisfied at once by a popup that has not
    // opened yet.
    AwaitPopup(game, popup);
    game.Swipe(direction);
    AwaitGone(game, popup);
}

void ReadDescription(Playtest& game, const std::string& popup) {
    AwaitPopup(game, popup);
    game.Tap({0, 0});
    AwaitGone(game, popup);
}

void PlayBattleLesson(Playtest& game) {
    FollowGesture(game, "DragToPlayTutorialPopup", SwipeDirection::Down);
    ReadDescription(game, "TutorialDescPopup");
    ReadDescription(game, "TutorialDescWithLaunchSubWeaponPopup");
    // This condition also acts: on each poll it launches a weapon if one is charged and no popup
    // is in the way, then looks for the result in the view taken before the drag. The battle is
    // thus fought by the polling itself, and has to be won within PatienceMs of waiting.
    Await(game, "the victory", [&](const GameView& view) {
        const bool isLoaded = std::ranges::any_of(view.Weapons, &WeaponView::FullSlots);
        if (isLoaded && view.Popups.empty()) game.Drag(ScreenPositionOf({6, 16}), ScreenPositionOf({6, 18}));
        return view.HasPopup("MissionEndPopup");
    });
    // Await returned when the result was first listed, so this adds the time it needs to open
    // before OK is tapped.
    AwaitPopup(game, "MissionEndPopup");
    TapText(game, "OK");
    AwaitAnyHub(game);
}

void PlayGarageLesson(Playtest& game) {
    FollowGesture(game, "DragToGarageTutorialPopup", SwipeDirection::Up);
    ReadDescription(game, "TutorialDescWithDragTankToEquippedLocPopup");
    MovePiece(game, {4, 14}, {5, 18});
    ReadDescription(game, "TutorialDescWithDragWepBtnToWepLocPopup");
    MovePiece(game, {5, 13}, {5, 16});
    FollowGesture(game, "DragToFrontLineOfCastleTutorialPopup", SwipeDirection::Down);
    AwaitAnyHub(game);
}

void PlayStoreLesson(Playtest& game) {
    FollowGesture(game, "DragToStoreTutorialPopup", SwipeDirection::Left);
    AwaitScreen(game, "GameRamvelStoreState");
    LeaveStore(game);
}

void DismissClosingNotice(Playtest& game) {
    AwaitPopup(game, "AllTutorialCompletePopup");
    TapText(game, "OK");
    // Only the ordinary hub will do here, whereas the lessons before it may end in either one.
    AwaitScreen(game, Hub);
}

void PlayTutorials(Playtest& game) {
    PlayBattleLesson(game);
    PlayGarageLesson(game);
    PlayStoreLesson(game);
    DismissClosingNotice(game);
}

void OpenGarage(Playtest& game) {
    game.Swipe(SwipeDirection::Up);
    AwaitScreen(game, "GameRamvelGarageState");
}

void LeaveGarage(Playtest& game) {
    game.Swipe(SwipeDirection::Down);
    AwaitAnyHub(game);
}

void OpenStore(Playtest& game) {
    game.Swipe(SwipeDirection::Left);
    AwaitScreen(game, "GameRamvelStoreState");
}

void LeaveStore(Playtest& game) {
    game.Tap(StoreCloseButton);
    AwaitAnyHub(game);
}

void MovePiece(Playtest& game, Vector2Int from, Vector2Int to) {
    // The finger stops below the target so that the hovering piece is over it: for a tile centred
    // at y 100 the finger ends at y 12. Whether the piece stayed there is left to the caller to
    // check.
    game.Drag(ScreenPositionOf(from), ScreenPositionOf(to) - Lift);
    game.Wait(SettlingMs);
}

void MergeWeapons(Playtest& game, Vector2Int from, Vector2Int onto) {
    MovePiece(game, from, onto);
    TapText(game, "Yes");
    AwaitGone(game, "MakeSurePopup");
}

void SelectTab(Playtest& game, StoreTab tab) {
    // The order of StoreTab is the order on the screen: Weapons is tapped at x -240, Mercenaries
    // at 0 and Defense at 240.
    game.Tap({(static_cast<float>(tab) - 1) * TabSpacing, TabY});
    game.Wait(SettlingMs);
}

void TapProduct(Playtest& game, const std::string& nameId) {
    const std::string name = I18N::Translate(nameId);
    // Looks where the list stands, then after a drag of 800 one way, then after the same drag
    // back. A product already in view causes no scrolling, and one found after the first drag
    // skips the second.
    for (const float distance : {800.0f, -800.0f}) {
        if (!FindInList(game, name)) Scroll(game, distance);
    }
    const std::optional<Vector2> position = FindInList(game, name);
    if (!position) throw std::runtime_error("this tab does not sell " + nameId);
    game.Tap(*position);
    game.Wait(PopupOpeningMs);
}

bool Buy(Playtest& game, StoreTab tab, const std::string& nameId) {
    SelectTab(game, tab);
    TapProduct(game, nameId);
    constexpr std::array Agreements{"Buy", "Purchase", "Yes"};
    // The first of these texts that is on the screen is the button to tap. When none is, the
    // product cannot be had, and the popup is left through "Leave" instead.
    const auto* agreement = std::ranges::find_if(Agreements, [&](const char* id) { return ShowsText(game, id); });
    const bool isOnOffer = agreement != Agreements.end();
    if (isOnOffer) {
        TapText(game, *agreement);
    } else if (ShowsText(game, "Leave")) {
        TapText(game, "Leave");
    }
    // Both outcomes must end without popups, or the next tap in the store would hit one. A popup
    // that stays open makes this throw.
    AwaitNoPopups(game);
    return isOnOffer;
}

}  // namespace Game::CastleSteps
