/*
 * Loops a finger drag beside a sliding text box. A subclass's constructor sets the box's path and
 * then the drag's two ends; once the box is at rest, `AfterPopup` starts a cycle of pause, glide
 * and trail catching up, which repeats until `BeforeClosing` stops it. The finger and the trail
 * are children of the popup and not of the box, so their positions share the coordinates of
 * `RestPosition`.
 */
#include "defence_screens/tutorials/gesture_lesson_popups.h"

#include "display/easing.h"
#include "framework/game_camera.h"

namespace Game {
namespace {

constexpr float DragDistance = 400;
constexpr float GapToBox = 80;
constexpr float EdgeMargin = 168;
/// Leaves the wall and its defenders in view.
constexpr float MarginAboveWall = 400;
constexpr int PauseBetweenDragsMs = 300;

/// The trail begins to catch up when the finger is this near its end, and is no longer drawn when it is this short.
constexpr float CatchUpDistance = 80;
constexpr float MinTrailLength = 40;

}  // namespace

GestureLessonPopup::GestureLessonPopup(std::string_view descId)
    : LessonPopup(descId, {.RestingMinDis = 1, .ClosingRate = 0.1f}),
      _trail(AddChild(Make<QorSprite>("img_slashLine0000"))),
      _finger(AddChild(CreateFinger())) {
    _trail->SetAnchor(0, 0.5f);
    _trail->SetVisible(false);
}

void GestureLessonPopup::DemonstrateVertical(float sideOfBox) {
    // Needs the box's resting place, so the path has to be set first. For a box 200 high resting
    // at y = -200 and a finger 100 high, a downward drag ends at -200 + 150 + 80 = 30 and starts
    // at 430.
    _dragEndPos = RestPosition() + Vector2{0, sideOfBox * ((BoxSize().y + _finger->Height()) / 2 + GapToBox)};
    _dragStartPos = _dragEndPos + Vector2{0, sideOfBox * DragDistance};
    _trail->SetRotation(-90 * sideOfBox);
    _finger->SetRotation(-90);
}

void GestureLessonPopup::DemonstrateLeftward() {
    // Runs along the centre line from x = 200 to x = -200. The trail needs no turn, since
    // unrotated it already stretches right, back toward the start.
    _dragStartPos = {DragDistance / 2, 0};
    _dragEndPos = -_dragStartPos;
}

void GestureLessonPopup::AfterPopup() {
    _finger->SetVisible(true);
    PrepareToPlayFingerDragging();
}

void GestureLessonPopup::BeforeClosing() {
    // Closing may come during the pause or during the drag, so both timers are cancelled.
    CancelDelay(&GestureLessonPopup::StartFingerDragging);
    CancelRepeat(&GestureLessonPopup::FingerDraggingRepeatFunction);
    _finger->SetVisible(false);
    _trail->SetVisible(false);
}

void GestureLessonPopup::PrepareToPlayFingerDragging() {
    // The jump back is made outside the repeating function, which would otherwise add it to the
    // trail's length.
    _finger->SetPosition(_dragStartPos);
    Delay(&GestureLessonPopup::StartFingerDragging, PauseBetweenDragsMs);
}

void GestureLessonPopup::StartFingerDragging() { Repeat(&GestureLessonPopup::FingerDraggingRepeatFunction); }

void GestureLessonPopup::FingerDraggingRepeatFunction() {
    const Vector2 before = _finger->GetPosition();
    const bool hasArrived = Easing::Glide(*_finger, _dragEndPos, Easing::DefaultRate, 1);
    _trailLength += Distance(before, _finger->GetPosition());
    // The trail has grown by what the finger moved and now also shrinks. Near the end the
    // shrinking wins, and it goes on after the finger has stopped.
    if (Distance(before, _dragEndPos) < CatchUpDistance) Easing::Step(_trailLength, 0, Easing::DefaultRate, 1);

    _trail->SetPosition(_finger->GetPosition());
    _trail->SetWidth(_trailLength);
    _trail->SetVisible(_trailLength >= MinTrailLength);

    // The comparison is exact, so the next round depends on `Easing::Step` landing on 0 itself. It
    // also means that every round begins with no trail.
    if (hasArrived && _trailLength == 0) {
        CancelRepeat(&GestureLessonPopup::FingerDraggingRepeatFunction);
        PrepareToPlayFingerDragging();
    }
}

DragToPlayTutorialPopup::DragToPlayTutorialPopup() : GestureLessonPopup("TutorialDragToPlay") {
    EnterFromBottom(MarginAboveWall);
    DemonstrateDownward();
}

DragToFrontLineOfCastleTutorialPopup::DragToFrontLineOfCastleTutorialPopup()
    : GestureLessonPopup("TutorialDragToFrontLine") {
    EnterFromBottom(EdgeMargin);
    DemonstrateDownward();
}

DragToGarageTutorialPopup::DragToGarageTutorialPopup() : GestureLessonPopup("TutorialDragToGarage") {
    EnterFromTop(EdgeMargin);
    DemonstrateUpward();
}

DragToStoreTutorialPopup::DragToStoreTutorialPopup() : GestureLessonPopup("TutorialDragToStore") {
    const float y = BoxSize().y / 2 + GapToBox;
    // The box rests with its lower edge 80 above the finger's line. It comes from the left: with a
    // box 600 wide and half a screen of 320, x starts at -300 - 320 - 168 = -788, which puts its
    // right edge 168 outside the screen.
    SetPath({0, y}, {-BoxSize().x / 2 - GameCamera::Default().HalfWidth() - EdgeMargin, y});
    DemonstrateLeftward();
}

}  // namespace Game
