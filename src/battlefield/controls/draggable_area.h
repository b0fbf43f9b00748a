#pragma once

#include <optional>

#include "display/stateful_object.h"
#include "framework/qor_nodes.h"

namespace Game {

struct DragCommand;

/// An unseen area that reports quick swipes.
///
/// It takes the touches of whatever lies under it. With event masking it therefore passes its presses and releases on
/// to the things that can be dragged there, and a touch that has dragged one of them is no swipe.
class DraggableArea final : public QorButton {
public:
    /// Covers the camera's view.
    explicit DraggableArea(bool isEventMasking);
    DraggableArea(Rect areaRect, bool isEventMasking);

    DraggableArea& OnDragLeft(Callback callback);
    DraggableArea& OnDragRight(Callback callback);
    DraggableArea& OnDragDown(Callback callback);
    DraggableArea& OnDragUp(Callback callback);

    /// Both forget a swipe that is under way. A stopped area still takes touches, and does nothing with them.
    void Resume();
    void Stop();

private:
    void OnDispose() override;
    DraggableArea& Keep(Callback& slot, Callback callback);
    void ProcessDragCommand(const DragCommand& command);
    void OnPress();
    void OnRelease();
    void OnReleaseOutside();
    void ForgetTouch();
    void TellMasked(const DragCommand& command) const;
    Vector2 PointerPosition() const;
    Callback CallbackOfSwipe(Vector2 offset) const;

    Callback _onDragLeft;
    Callback _onDragRight;
    Callback _onDragDown;
    Callback _onDragUp;
    std::vector<Handle> _connections;
    std::optional<Vector2> _startPosition;
    int64_t _startTime = 0;
    bool _isDraggingSomething = false;
    Ref<StatefulObject> _statefulObject;
};

}  // namespace Game
