#pragma once

#include "display/nine_grid_container.h"
#include "display/qor_list_view.h"

namespace Game {

class AbstractPopup;

/// A product's card. Its parts are added to the cell, over the frame.
class StoreCell : public QorListCell {
protected:
    static constexpr float Padding = 36;
    static constexpr float Gap = 24;

    explicit StoreCell(const char* frameName) : _frame(AddChild(Make<NineGridContainer>(frameName))) {}

    /// An override calls its base.
    void AdjustContent() override { _frame->SetWidthHeight(Width(), Height()); }

private:
    Ref<NineGridContainer> _frame;
};

/// One tab's list. It takes touches only while the page allows it and none of its own popups is showing.
class StoreListView : public QorListView {
public:
    void SetOpenForBusiness(bool isOpen);

protected:
    static constexpr float CellGap = 10;

    using QorListView::QorListView;

    float VerticalGap() const final { return CellGap; }
    /// The popup may outlive the list.
    void ShowPopup(AbstractPopup& popup);

private:
    void UpdateEnabled() { SetEnabled(_isOpenForBusiness && !_isShowingPopup); }

    bool _isOpenForBusiness = false;
    bool _isShowingPopup = false;
};

}  // namespace Game
