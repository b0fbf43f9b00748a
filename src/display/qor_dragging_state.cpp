/*
 * Runs a drag from press to drop. A press starts a delay, after which DelayDragStart checks the
 * finger, switches the button off and lets Carry move the piece until the pointer is released.
 * Presses and releases come from the button or from a DragCommand, and both ways lead to the same
 * OnPress and OnRelease. After a drop the button stays off until a subclass calls SwitchDraggable
 * or Pullback, whose glide ends by switching it on.
 */
#include "display/qor_dragging_state.h"

#include "data/commands.h"
#include "display/easing.h"
#include "display/tile_space.h"
#include "framework/game_camera.h"
#include "framework/post_office.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace Game {
namespace {

/// A finger that trembles by less than this does not shake the piece.
constexpr float DeadZone = 5;
constexpr float PullbackRate = 0.4f;

const Input& Controls() { return Platform::Instance().Controls(); }

}  // namespace

QorDraggingState::QorDraggingState(IDraggable& draggable, Rect draggableRect) : _draggable(draggable) {
    _dragBtn->SetHitRect(draggableRect);
    Bind(&QorDraggingState::ProcessTankCommand);
    Bind(&QorDraggingState::ProcessDragCommand);
}

void QorDraggingState::OnEnter() {
    Hold(_dragBtn->SignalPress.Connect([this] { OnPress(); }));
    Hold(_dragBtn->SignalRelease.Connect([this] { OnRelease(); }));
    Hold(_dragBtn->SignalReleaseOutside.Connect([this] { OnRelease(); }));
    _draggable.AsNode().AddChild(_dragBtn);
}

// The button is made once, with the state, so it does not outlast the first exit.
void QorDraggingState::OnExit() { _dragBtn->Dispose(); }

Ref<IState> QorDraggingState::ProcessTankCommand(const TankCommand& command) {
    if (command.EnableDragging == false) OnLeaveDraggingState();
    return Retain;
}

Ref<IState> QorDraggingState::ProcessDragCommand(const DragCommand& command) {
    if (command.SignalPress) OnPress();
    if (command.SignalRelease || command.SignalReleaseOutside) OnRelease();
    return Retain;
}

void QorDraggingState::SwitchDraggable(bool isOn) { _dragBtn->SetEnabled(isOn); }

void QorDraggingState::OnPress() {
    // A swipe area reports every press, also while the piece is on its way back or waits for a dialog.
    if (_dragBtn->IsEnabled()) Delay(&QorDraggingState::DelayDragStart, DragDelayTime);
}

void QorDraggingState::DelayDragStart() {
    const Rect hitRect = _dragBtn->HitRect();
    const Vector2 finger = _dragBtn->GlobalToLocal(Controls().PointerPosition());
    // The finger must still be down and on the piece when the delay ends, so a tap or a swipe
    // across it starts no drag.
    if (!Controls().IsPointerHeld() || !Rect::Centered(hitRect.width, hitRect.height).Contains(finger)) return;

    _isDragging = true;
    // From here on OnPress ignores further presses, which could otherwise start a second drag
    // during this one.
    SwitchDraggable(false);
    OnDragBegin();
    PostOffice::Instance().SendMessage(Constants::QorGameTopicId, Constants::QorGameTopicId,
                                       DragCommand{.DraggableObj = &_draggable});
    Repeat(&QorDraggingState::Carry);
}

void QorDraggingState::Carry() {
    // The button is disabled by now and reports no release, and there may be no swipe area to do so.
    if (Controls().IsPointerHeld()) {
        UpdateDraggedPos();
    } else {
        OnRelease();
    }
}

void QorDraggingState::UpdateDraggedPos() {
    const Vector2 finger = TileSpace::Instance().ScreenToMap(Controls().PointerPosition());
    // While the finger is outside the camera the piece waits at its last place.
    if (!GameCamera::Default().IsInCamera(finger)) return;
    const Vector2 target = finger + DraggedOffset();
    // A target 4 away leaves the piece alone; one 6 away puts it right on the target.
    if (Distance(target, _draggable.GetPosition()) >= DeadZone) _draggable.AsNode().SetPosition(target);
}

void QorDraggingState::OnRelease() {
    // A release after 150 of the 200 milliseconds ends here: the pending start is dropped and no
    // drag was begun.
    CancelDelay(&QorDraggingState::DelayDragStart);
    // The flag is cleared before OnDragEnd runs, so a release reported twice, by Carry and by a
    // command, ends the drag once.
    if (!std::exchange(_isDragging, false)) return;
    CancelRepeat(&QorDraggingState::Carry);
    OnDragEnd();
}

void QorDraggingState::Pullback(Vector2 position) {
    _pullbackPos = position;
    OnPullbackBegin();
    Repeat(&QorDraggingState::GlideBack);
}

void QorDraggingState::GlideBack() {
    Node& piece = _draggable.AsNode();
    Easing::Glide(piece, _pullbackPos, PullbackRate, 1);
    // Half a tile's width is near enough: with tiles 60 wide, the piece jumps the rest once it is
    // closer than 30.
    if (Distance(piece.GetPosition(), _pullbackPos) >= TileSpace::Instance().TileSize().x / 2) return;
    CancelRepeat(&QorDraggingState::GlideBack);
    // The piece can be picked up again and stands in its place before OnPullbackEnd is told.
    SwitchDraggable(true);
    piece.SetPosition(_pullbackPos);
    OnPullbackEnd();
}

}  // namespace Game
