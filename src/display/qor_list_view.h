#pragma once

#include "display/abstract_touchable.h"
#include "display/stateful_object.h"

namespace Game {

/// One cell of a list, with its origin at its centre.
class QorListCell : public QorContainer {
public:
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetWidthHeight(float width, float height);

protected:
    /// Lays the content out for the size that the list has just given.
    virtual void AdjustContent() = 0;

private:
    Vector2 _size;
};

/// A grid of equal cells that the player scrolls, flicks and taps. It hangs down from its origin, centred.
///
/// It polls the touches itself, so nothing that covers it shields it: disable it while a dialog is open. It does not
/// clip either; cells are hidden once they are a cell's height outside the area.
class QorListView : public AbstractTouchable {
public:
    /// Builds the cells and joins the root's topic. Once, when the object is whole.
    void Init(bool isEnabled);

    float Width() const { return _size.x; }
    float Height() const { return _size.y; }

    bool IsEnabled() const { return _polling.IsActive(); }
    void SetEnabled(bool isEnabled);

    /// How far the list is scrolled: from 0 at the first row to `MaxContentY`, which is negative if all rows fit.
    float ContentY() const { return _contentContainer->Y(); }
    float MaxContentY() const { return _contentHeight - Height(); }

protected:
    QorListView(float width, float height, int cellCountPerRow);

    virtual float HorizontalGap() const { return 0; }
    virtual float VerticalGap() const { return 0; }
    virtual float CellHeight() const = 0;
    virtual int CellCount() const = 0;
    virtual Ref<QorListCell> CreateCell(int index) = 0;
    virtual void OnCellClicked(int /*index*/, QorListCell&) {}

    int CellCountPerRow() const { return _cellCountPerRow; }
    float CellWidth() const;
    const std::vector<Ref<QorListCell>>& Cells() const { return _cells; }
    /// A list that wants the root's posts names its handlers with `ActivateWithoutStateMachine`.
    StatefulObject& StatefulObj() const { return *_statefulObj; }

    void OnDispose() override;

private:
    /// The finger that is on the list, in list coordinates.
    struct Grip {
        /// The content's y less the finger's.
        float ContentOffset = 0;
        /// Where it landed, for as long as the touch may be a tap.
        std::optional<Vector2> TapPos;
        /// The cell that it landed on.
        std::optional<int> CellIndex;
        /// How far it moved the content in the latest frame.
        float LastScroll = 0;
    };

    bool TouchBegan(const Touch& touch, float deltaTime) final;
    bool TouchMoved(const Touch& touch, float deltaTime) final;
    bool TouchEnd(const Touch& touch, float deltaTime) final;

    void BuildCells();
    void Poll();
    void Glide();
    void ScrollTo(float contentY);
    void CullCells();
    std::optional<int> CellIndexAt(Vector2 listPos) const;

    const Vector2 _size;
    const int _cellCountPerRow;
    Ref<QorContainer> _contentContainer;
    Ref<StatefulObject> _statefulObj;
    std::vector<Ref<QorListCell>> _cells;
    float _contentHeight = 0;
    Handle _polling;
    int64_t _lastTouchTime = 0;
    Grip _grip;
    float _autoScrollingRate = 0;
};

}  // namespace Game
