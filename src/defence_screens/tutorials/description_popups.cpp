/*
 * Shows the popups that explain a step of a lesson, each with its own animation on top of a common
 * base. AfterPopup starts the animations and connects the tap that closes; BeforeClosing stops
 * them, and the overrides call their base in both. One kind blinks a coloured square over a piece.
 * Another plays a drag in a loop of pause and glide, in which the line, the circle and the star
 * follow from the finger's position.
 */
#include "defence_screens/tutorials/description_popups.h"

#include "battlefield/map/tile_map_manager.h"
#include "display/color_squares.h"
#include "display/easing.h"
#include "display/font_label_factory.h"
#include "display/weapon_aiming_visuals.h"
#include "framework/game_camera.h"
#include "framework/i18n.h"

namespace Game {
namespace {

constexpr float BottomMargin = 400;
constexpr float HintInset = 8;
constexpr int HintBlinkMs = 350;
constexpr float HintDimAlpha = 0.8f;

constexpr int HighlightBlinkMs = 400;
constexpr float HighlightAlpha = 0.6f;

// Where a new player's pieces are on the screen: in the garage, and in the battle.
constexpr Vector2 SpareTankPos{-160, 160};
constexpr Vector2 SpareWeaponPos{-80, 80};
constexpr float DragStartY = -540;
constexpr float DragEndY = -380;

constexpr int PauseBetweenDragsMs = 300;
constexpr float DragRate = 0.08f;
/// From this near the tank, the aim shows as locked on.
constexpr float LockOnDistance = 40;

}  // namespace

TutorialDescPopup::TutorialDescPopup(std::string_view descId)
    : LessonPopup(descId, {.RestingMinDis = 0.1f, .ClosingRate = 0.05f}),
      _closeBtn(AddChild(Make<QorButton>())),
      _continueLabel(Box().AddChild(FontLabelFactory::CreateDefaultGlow(
          I18N::Translate("ClickAnyWhereToContinue"), Constants::FontSize24, GameColors::White, GameColors::Black))) {
    // The hit area is the whole view, so a tap anywhere lands on this button. Until AfterPopup
    // connects the handler, such a tap does nothing.
    _closeBtn->SetHitRect(GameCamera::Default().ViewRect());
    _continueLabel->SetVisible(false);
    _continueLabel->SetAnchor(1, 0.5f);
    // The label ends 8 inside the box's right edge and is centred on its bottom edge: for a box of
    // 600 by 200 that is (292, -100).
    _continueLabel->SetPosition(BoxSize().x / 2 - HintInset, -BoxSize().y / 2);
    EnterFromBottom(BottomMargin);
}

void TutorialDescPopup::AfterPopup() {
    _continueLabel->SetVisible(true);
    Repeat(&TutorialDescPopup::RepeatBlinkingContinueLabel, HintBlinkMs);
    Hold(_closeBtn->SignalRelease.Connect([this] {
        // The button stays connected while the popup closes, so further taps have to be ignored
        // here.
        if (!IsClosing()) Close();
    }));
}

void TutorialDescPopup::BeforeClosing() {
    CancelRepeat(&TutorialDescPopup::RepeatBlinkingContinueLabel);
    // The blinking may have been stopped in its dim phase.
    _continueLabel->SetAlpha(1);
}

void TutorialDescPopup::RepeatBlinkingContinueLabel() {
    // An alpha of 1 is not below 1 and turns to 0.8; on the next call 0.8 turns back to 1.
    _continueLabel->SetAlpha(_continueLabel->Alpha() < 1 ? 1 : HintDimAlpha);
}

TutorialDescWithDragTankToEquippedLocPopup::TutorialDescWithDragTankToEquippedLocPopup()
    : TutorialDescWithDragTankToEquippedLocPopup("GarageTutorial01", ColorSquares::Green(), SpareTankPos) {}

TutorialDescWithDragTankToEquippedLocPopup::TutorialDescWithDragTankToEquippedLocPopup(std::string_view descId,
                                                                                       Ref<QorSprite> highlightSquare,
                                                                                       Vector2 position)
    : TutorialDescPopup(descId), _highlightSquare(AddChild(std::move(highlightSquare))) {
    // The square covers one tile of the current map, so a map has to exist before this popup is
    // made.
    const TileMapManager& map = TileMapManager::Current();
    _highlightSquare->SetSize(map.TileWidth(), map.TileHeight());
    _highlightSquare->SetPosition(position);
    _highlightSquare->SetAlpha(HighlightAlpha);
    _highlightSquare->SetVisible(false);
}

void TutorialDescWithDragTankToEquippedLocPopup::AfterPopup() {
    TutorialDescPopup::AfterPopup();
    _highlightSquare->SetVisible(true);
    Repeat(&TutorialDescWithDragTankToEquippedLocPopup::RepeatHighlight, HighlightBlinkMs);
}

void TutorialDescWithDragTankToEquippedLocPopup::BeforeClosing() {
    TutorialDescPopup::BeforeClosing();
    CancelRepeat(&TutorialDescWithDragTankToEquippedLocPopup::RepeatHighlight);
    // The blinking can stop in either phase, so the square is hidden explicitly.
    _highlightSquare->SetVisible(false);
}

void TutorialDescWithDragTankToEquippedLocPopup::RepeatHighlight() {
    _highlightSquare->SetVisible(!_highlightSquare->IsVisible());
}

// Only the text, the colour and the place differ from the tank's step; the blinking is inherited.
TutorialDescWithDragWepBtnToWepLocPopup::TutorialDescWithDragWepBtnToWepLocPopup()
    : TutorialDescWithDragTankToEquippedLocPopup("GarageTutorial02", ColorSquares::Orange(), SpareWeaponPos) {}

// The other nodes are added to _demonstration while the members are being initialised, so the
// class has to declare it before them.
TutorialDescWithLaunchSubWeaponPopup::TutorialDescWithLaunchSubWeaponPopup()
    : TutorialDescPopup("PlayTutorial02"),
      _demonstration(AddChild(Make<QorContainer>())),
      _rollingStar(_demonstration->AddChild(Make<WeaponRollingStar>())),
      _targetCircle(_demonstration->AddChild(Make<WeaponTargetCircle>())),
      _line(_demonstration->AddChild(Make<WeaponDraggableLine>())),
      _finger(_demonstration->AddChild(CreateFinger())) {
    _rollingStar->SwitchWith(RamvelWeaponCategory::TargetedTank);
    _rollingStar->SetY(DragEndY);
    _rollingStar->SetVisible(false);
    _targetCircle->SwitchWith(RamvelWeaponCategory::TargetedTank);
    _targetCircle->SetVisible(false);
    _line->SwitchWith(RamvelWeaponCategory::TargetedTank);
    _line->SetY(DragStartY);
    // The line has no length until AfterPopup leads to the first FollowFinger.
    _line->SetWidth(0);
    _finger->SetRotation(-90);
}

void TutorialDescWithLaunchSubWeaponPopup::AfterPopup() {
    TutorialDescPopup::AfterPopup();
    _finger->SetVisible(true);
    PrepareToPlayFingerDragging();
}

void TutorialDescWithLaunchSubWeaponPopup::BeforeClosing() {
    TutorialDescPopup::BeforeClosing();
    // The loop is either in its pause or in its glide, so both are cancelled. This comes before
    // the disposal because both move nodes of the demonstration.
    CancelDelay(&TutorialDescWithLaunchSubWeaponPopup::StartFingerDragging);
    CancelRepeat(&TutorialDescWithLaunchSubWeaponPopup::FingerDraggingRepeatFunction);
    _demonstration->Dispose();
}

// Begins each round: the finger jumps back to the start, what follows it is brought along, and the
// glide waits for the pause to end.
void TutorialDescWithLaunchSubWeaponPopup::PrepareToPlayFingerDragging() {
    _finger->SetY(DragStartY);
    FollowFinger();
    Delay(&TutorialDescWithLaunchSubWeaponPopup::StartFingerDragging, PauseBetweenDragsMs);
}

void TutorialDescWithLaunchSubWeaponPopup::StartFingerDragging() {
    Repeat(&TutorialDescWithLaunchSubWeaponPopup::FingerDraggingRepeatFunction);
}

void TutorialDescWithLaunchSubWeaponPopup::FingerDraggingRepeatFunction() {
    if (Easing::GlideY(*_finger, DragEndY, DragRate, 1)) {
        // The glide is stopped before the next round is prepared, or it would move the finger
        // during the pause. The rounds go on until BeforeClosing.
        CancelRepeat(&TutorialDescWithLaunchSubWeaponPopup::FingerDraggingRepeatFunction);
        PrepareToPlayFingerDragging();
    } else {
        FollowFinger();
    }
}

void TutorialDescWithLaunchSubWeaponPopup::FollowFinger() {
    // The drag ends at -380, so the aim locks on from -420 upwards. At -430 the distance is 50 and
    // the circle shows; at -420 it is 40 and the star takes its place.
    const bool isLockedOn = DragEndY - _finger->Y() <= LockOnDistance;
    _rollingStar->SetVisible(isLockedOn);
    _targetCircle->SetVisible(!isLockedOn);
    _targetCircle->SetY(_finger->Y());
    _line->Adjust(_finger->GetPosition());
}

}  // namespace Game
