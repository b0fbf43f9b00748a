/*
 * Recognises a swipe from a press and a release, and calls the callback for its direction. The
 * press stores the place and the time; the release compares them, clears them and only then
 * reports. With masking, a stateful object forwards the pointer signals to the masker topic, and
 * takes in the commands that say something is being dragged.
 */
#include "battlefield/controls/draggable_area.h"

#include <fmt/core.h>

#include "data/commands.h"
#include "display/draggable.h"
#include "framework/counter_map.h"
#include "framework/game_camera.h"
#include "framework/time_utils.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace Game {
namespace {

constexpr int64_t MaxSwipeMs = 300;
constexpr float MinSwipeLength = 80;

}  // namespace

DraggableArea::DraggableArea(bool isEventMasking) : DraggableArea(GameCamera::Default().ViewRect(), isEventMasking) {}

DraggableArea::DraggableArea(Rect areaRect, bool isEventMasking) {
    SetHitRect(areaRect);
    Resume();
    if (!isEventMasking) return;
    _statefulObject =
        Make<StatefulObject>(fmt::format("_draggable_area_{}_", CounterMap::Instance().Next<DraggableArea>()));
    _statefulObject->Subscribe(Constants::QorGameTopicId);
    _statefulObject->ActivateWithoutStateMachine(this, &DraggableArea::ProcessDragCommand);
}

DraggableArea& DraggableArea::OnDragLeft(Callback callback) { return Keep(_onDragLeft, std::move(callback)); }

DraggableArea& DraggableArea::OnDragRight(Callback callback) { return Keep(_onDragRight, std::move(callback)); }

DraggableArea& DraggableArea::OnDragDown(Callback callback) { return Keep(_onDragDown, std::move(callback)); }

DraggableArea& DraggableArea::OnDragUp(Callback callback) { return Keep(_onDragUp, std::move(callback)); }

DraggableArea& DraggableArea::Keep(Callback& slot, Callback callback) {
    slot = std::move(callback);
    return *this;
}

void DraggableArea::Resume() {
    // Dropping the old connections first keeps a second Resume from handling each press twice.
    Stop();
    _connections.push_back(SignalPress.Connect([this] { OnPress(); }));
    _connections.push_back(SignalRelease.Connect([this] { OnRelease(); }));
    _connections.push_back(SignalReleaseOutside.Connect([this] { OnReleaseOutside(); }));
}

void DraggableArea::Stop() {
    ForgetTouch();
    _connections.clear();
}

void DraggableArea::OnDispose() {
    Stop();
    _statefulObject.DisposeAndReset();
    // Whatever the callbacks have captured is let go here.
    _onDragLeft = _onDragRight = _onDragDown = _onDragUp = nullptr;
    QorButton::OnDispose();
}

void DraggableArea::ProcessDragCommand(const DragCommand& command) {
    // Commands without an object leave the flag as it is; once set, it lasts until ForgetTouch.
    if (command.DraggableObj) _isDraggingSomething = true;
}

void DraggableArea::OnPress() {
    TellMasked({.SignalPress = true});
    _startPosition = PointerPosition();
    _startTime = TimeUtils::NowMilliseconds();
}

void DraggableArea::OnRelease() {
    TellMasked({.SignalRelease = true});
    // A release without a stored press is no swipe, and that test also guards the dereference
    // below. Exactly 300 ms still counts.
    const bool isSwipe =
        _startPosition && !_isDraggingSomething && TimeUtils::NowMilliseconds() - _startTime <= MaxSwipeMs;
    // A copy, for the callback may well dispose the area.
    const Callback onSwipe = isSwipe ? CallbackOfSwipe(PointerPosition() - *_startPosition) : nullptr;
    // Clearing has to come before the callback, after which the area may be gone.
    ForgetTouch();
    if (onSwipe) onSwipe();
}

void DraggableArea::OnReleaseOutside() {
    TellMasked({.SignalReleaseOutside = true});
    ForgetTouch();
}

void DraggableArea::ForgetTouch() {
    _isDraggingSomething = false;
    _startPosition.reset();
}

void DraggableArea::TellMasked(const DragCommand& command) const {
    if (_statefulObject) _statefulObject->Send(EventMaskerTopicId, command);
}

Vector2 DraggableArea::PointerPosition() const {
    return GlobalToLocal(Platform::Instance().Controls().PointerPosition());
}

Callback DraggableArea::CallbackOfSwipe(Vector2 offset) const {
    // An offset of (-120, 30) is a swipe to the left. An exact diagonal gives no callback, nor
    // does a length of exactly 80. Positive y counts as up.
    const float across = std::abs(offset.x);
    const float along = std::abs(offset.y);
    if (across > along && across > MinSwipeLength) return offset.x < 0 ? _onDragLeft : _onDragRight;
    if (along > across && along > MinSwipeLength) return offset.y < 0 ? _onDragDown : _onDragUp;
    return nullptr;
}

}  // namespace Game
