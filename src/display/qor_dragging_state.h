#pragma once

#include "display/draggable.h"

namespace Game {

struct DragCommand;
struct TankCommand;

/// Lets the player pick a piece up by holding a finger on it, and carry it over the map. Every `OnDragBegin` is
/// followed by one `OnDragEnd` when the finger lifts, unless the state is left first.
///
/// To be picked up from under a swipe area, the piece subscribes to `EventMaskerTopicId` while it is in this state.
class QorDraggingState : public State {
public:
    static constexpr int64_t DragDelayTime = 200;

    virtual Ref<IState> ProcessTankCommand(const TankCommand& command);
    virtual Ref<IState> ProcessDragCommand(const DragCommand& command);

protected:
    /// `draggableRect` is where the piece can be touched, in its own coordinates.
    QorDraggingState(IDraggable& draggable, Rect draggableRect);

    IDraggable& Draggable() const { return _draggable; }

    /// A drag switches it off; whoever accepts the drop switches it on again.
    void SwitchDraggable(bool isOn);
    /// Glides the piece to `position`, where it can be picked up again.
    void Pullback(Vector2 position);

    void OnEnter() override;
    void OnExit() override;

    /// From the finger to the carried piece.
    virtual Vector2 DraggedOffset() const { return {}; }
    virtual void OnDragBegin() {}
    /// True when the drop was accepted.
    virtual bool OnDragEnd() { return false; }
    virtual void OnPullbackBegin() {}
    virtual void OnPullbackEnd() {}
    /// Dragging has been switched off for the whole map.
    virtual void OnLeaveDraggingState() {}
    /// Every frame of a drag.
    virtual void UpdateDraggedPos();

private:
    void OnPress();
    void OnRelease();
    void DelayDragStart();
    void Carry();
    void GlideBack();

    IDraggable& _draggable;
    Ref<QorButton> _dragBtn = Make<QorButton>();
    bool _isDragging = false;
    Vector2 _pullbackPos;
};

}  // namespace Game
