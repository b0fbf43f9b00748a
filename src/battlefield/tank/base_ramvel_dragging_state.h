#pragma once

#include <optional>

#include "display/qor_dragging_state.h"

namespace Game {

/// Knows where the player's tanks and weapon buttons stand.
class IDraggableFinder {
public:
    /// Null when the tile is free, or holds only `exclude`.
    virtual IDraggable* FindMyStuffOnLoc(const IDraggable* exclude, Vector2Int loc) = 0;

protected:
    ~IDraggableFinder() = default;
};

/// Carries a piece from tile to tile in the garage: lifted clear of the finger, over a highlight of the tile it would
/// land on. A piece that is still in the air when the state ends is put back where it came from.
class BaseRamvelDraggingState : public QorDraggingState {
protected:
    /// The finder must outlive the state.
    BaseRamvelDraggingState(IDraggable& draggable, Rect draggableRect, IDraggableFinder& finder)
        : QorDraggingState(draggable, draggableRect), _draggableFinder(finder) {}

    virtual bool IsTileAbleToSetUp(Vector2Int tile) const = 0;
    /// It is sized to a tile afterwards.
    virtual Ref<QorSprite> CreateRollingHighlight() = 0;
    /// The piece was dropped onto another. By default it glides back.
    virtual void WhenMyStuffOnLoc(IDraggable& stuff, Vector2Int pullbackLoc);

    /// Has the host save the piece's new tile.
    void TriggerRefreshDraggableObj() const;

    void OnExit() override;
    Vector2 DraggedOffset() const override;
    void OnDragBegin() override;
    bool OnDragEnd() override;
    void OnPullbackBegin() override;
    void UpdateDraggedPos() override;

private:
    /// Back to its own size, without the highlight.
    void Lower();

    IDraggableFinder& _draggableFinder;
    /// Until the piece has been set down on another tile.
    std::optional<Vector2Int> _originalLoc;
    float _originalScale = 1;
    Ref<QorSprite> _highlightSquare;
};

}  // namespace Game
