/*
 * Lays equal cells out in rows, then scrolls them by moving the one container that holds them.
 * Polling passes touches to three handlers that share the grip: landing records it, moving turns
 * it into a scroll position, and lifting ends in a click or a glide. Each scroll goes through
 * `ScrollTo`, which keeps the range and hides far cells. `Init` must come first, as it builds the
 * cells.
 */
#include "display/qor_list_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/constants.h"
#include "framework/counter_map.h"
#include "framework/qor_timer.h"
#include "framework/qor_touch_manager.h"
#include "framework/time_utils.h"

namespace Game {
namespace {

/// A finger that strays farther than this is scrolling, not tapping.
constexpr float TapSlop = 5;

// A flick's speed in points a millisecond, divided by this, is the rate of its glide.
constexpr float FlickDivisor = 15;
constexpr float MaxGlideRate = 1.5f;
constexpr float GlidePointsPerRate = 160;
constexpr float GlideFriction = 0.1f;
constexpr float MinGlideRate = 0.01f;

}  // namespace

void QorListCell::SetWidthHeight(float width, float height) {
    _size = {width, height};
    AdjustContent();
}

QorListView::QorListView(float width, float height, int cellCountPerRow)
    : _size{width, height},
      _cellCountPerRow(cellCountPerRow),
      _contentContainer(AddChild(Make<QorContainer>())),
      _statefulObj(
          Make<StatefulObject>(fmt::format("_qor_list_view_{}_", CounterMap::Instance().Next<QorListView>()))) {}

void QorListView::Init(bool isEnabled) {
    BuildCells();
    CullCells();
    _statefulObj->Subscribe(Constants::QorGameTopicId);
    SetEnabled(isEnabled);
}

void QorListView::OnDispose() {
    // The callback holds a plain `this`, so it is cancelled before the rest is taken down.
    _polling.Cancel();
    _statefulObj->Dispose();
    AbstractTouchable::OnDispose();
}

float QorListView::CellWidth() const {
    const auto columns = static_cast<float>(_cellCountPerRow);
    return (Width() - HorizontalGap() * (columns - 1)) / columns;
}

void QorListView::BuildCells() {
    const float width = CellWidth();
    const float height = CellHeight();
    for (int index = 0; index < CellCount(); ++index) {
        const int column = index % _cellCountPerRow;
        if (column == 0) _contentHeight += VerticalGap() + height;
        const Ref<QorListCell> cell = CreateCell(index);
        cell->SetWidthHeight(width, height);
        // Positions are cell centres. With a width of 320, three columns and gaps of 10, cells are
        // 100 wide and their x is -110, 0 and 110.
        cell->SetX((width - Width()) / 2 + static_cast<float>(column) * (width + HorizontalGap()));
        // `_contentHeight` already includes this row and the gap above it: with a height of 50 and
        // a gap of 10 the first row is centred at 25 - 60 = -35.
        cell->SetY(height / 2 - _contentHeight);
        _cells.push_back(_contentContainer->AddChild(cell));
    }
    _contentHeight += VerticalGap();
}

void QorListView::SetEnabled(bool isEnabled) {
    if (isEnabled == IsEnabled() || IsDisposed()) return;
    if (isEnabled) {
        _lastTouchTime = TimeUtils::NowMilliseconds();
        _polling = QorTimer::RepeatFrame([this] { Poll(); });
    } else {
        _polling.Cancel();
        ForgetFinger();
    }
}

void QorListView::Poll() {
    const int64_t now = TimeUtils::NowMilliseconds();
    for (const Touch& touch : QorTouchManager::AllTouches()) {
        if (!Process(touch, now - _lastTouchTime)) continue;
        _lastTouchTime = now;
        break;
    }
    if (_autoScrollingRate != 0) Glide();
}

void QorListView::Glide() {
    ScrollTo(ContentY() + _autoScrollingRate * GlidePointsPerRate);
    const bool isAtAnEnd = ContentY() <= 0 || ContentY() >= MaxContentY();
    _autoScrollingRate =
        isAtAnEnd ? 0 : MathUtils::SrcFollowTarget(_autoScrollingRate, 0.0f, GlideFriction, MinGlideRate);
}

void QorListView::ScrollTo(float contentY) {
    // The upper bound is raised to 0 when all rows fit, since `std::clamp` needs ordered bounds;
    // such a list stays at 0.
    _contentContainer->SetPosition(0, std::clamp(contentY, 0.0f, std::max(MaxContentY(), 0.0f)));
    CullCells();
}

void QorListView::CullCells() {
    for (const Ref<QorListCell>& cell : _cells) {
        const float y = ContentY() + cell->Y();
        // Measured from a cell's centre: at a height of 50 a cell vanishes once its centre is 75
        // above the top, so its lower edge is 50 above.
        const float reach = 1.5f * cell->Height();
        cell->SetVisible(y < reach && y > -Height() - reach);
    }
}

std::optional<int> QorListView::CellIndexAt(Vector2 listPos) const {
    const auto found = std::ranges::find_if(_cells, [&](const Ref<QorListCell>& cell) {
        const Vector2 offset = listPos - _contentContainer->GetPosition() - cell->GetPosition();
        return std::abs(offset.x) < cell->Width() / 2 && std::abs(offset.y) < cell->Height() / 2;
    });
    if (found == _cells.end()) return std::nullopt;
    return static_cast<int>(found - _cells.begin());
}

bool QorListView::TouchBegan(const Touch& touch, float /*deltaTime*/) {
    // Cleared before the bounds are tested, so even a touch that is refused here stops a glide.
    _autoScrollingRate = 0;
    const Vector2 finger = GlobalToLocal(touch.Position);
    if (!Rect{-Width() / 2, -Height(), Width(), Height()}.Contains(finger)) return false;
    _grip = {.ContentOffset = ContentY() - finger.y, .TapPos = finger, .CellIndex = CellIndexAt(finger)};
    return true;
}

bool QorListView::TouchMoved(const Touch& touch, float /*deltaTime*/) {
    const Vector2 finger = GlobalToLocal(touch.Position);
    if (_grip.TapPos && Distance(finger, *_grip.TapPos) > TapSlop) _grip.TapPos.reset();

    const float before = ContentY();
    // Landing at y -100 with the content at 0 gives an offset of 100, so a finger at -80 asks for
    // 20.
    const float wanted = finger.y + _grip.ContentOffset;
    ScrollTo(wanted);
    // At either end the finger slips, so that turning round scrolls back at once.
    if (ContentY() != wanted) _grip.ContentOffset = ContentY() - finger.y;
    // Taken after the clamp, so pushing against an end leaves no speed for a glide.
    _grip.LastScroll = ContentY() - before;
    return true;
}

bool QorListView::TouchEnd(const Touch& touch, float deltaTime) {
    const bool isTap = _grip.TapPos && Distance(GlobalToLocal(touch.Position), *_grip.TapPos) <= TapSlop;
    if (isTap && _grip.CellIndex) {
        OnCellClicked(*_grip.CellIndex, *_cells[*_grip.CellIndex]);
    } else if (deltaTime > 0) {
        // 30 points in 20 ms is 1.5 a millisecond, a rate of 0.1, and so a first glide step of 16
        // points.
        _autoScrollingRate = std::clamp(_grip.LastScroll / deltaTime / FlickDivisor, -MaxGlideRate, MaxGlideRate);
    }
    return true;
}

}  // namespace Game
