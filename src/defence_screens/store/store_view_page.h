#pragma once

#include <string>
#include <vector>

#include "core/signal.h"
#include "data/game_namespace.h"
#include "framework/qor_nodes.h"

namespace Game {

class CurrencyRow;
class IconTextButton;
class StatefulObject;
class StoreListView;
struct RamvelCommand;

/// The store's full-screen page. From the top: the close button and the title, the player's purse, the current tab's
/// list, and the tabs.
class StoreViewPage final : public QorContainer {
public:
    // The heights of the title's row, the purse's and the tabs'.
    static constexpr float TopPadding = 80;
    static constexpr float SecondTopPadding = 70;
    static constexpr float BottomPadding = 80;

    StoreViewPage(Callback closeCallback, int startViewIndex);

    /// Slides to that tab, or to the nearest there is. Whether the tab has changed: not while the lists are sliding.
    bool SetCurrentListView(int viewIndex);
    StoreListView& GetListView(int index) const { return *_tabs.at(index).List; }
    bool NavigateToNext() { return SetCurrentListView(_currentViewIndex + 1); }
    bool NavigateToPrev() { return SetCurrentListView(_currentViewIndex - 1); }
    /// The tabs and the close button.
    void SwitchTouchable(bool isTouchable);
    /// For good: no list takes a touch from here on, whichever tab comes up.
    void StopSelling();

private:
    struct Tab {
        std::string Title;
        Ref<IconTextButton> Button;
        Ref<StoreListView> List;
    };

    void OnDispose() override;
    void ProcessRamvelCommand(const RamvelCommand& command);

    void AddBackdrop();
    void AddTabs();
    void AddTitleRow(Callback closeCallback);
    void AddPurseRow();
    void ShowPurse();

    bool IsSliding() const { return _fadeIn.IsActive() || _fadeOut.IsActive(); }
    void SlideOut(const Tab& tab, float toX);
    void SlideIn(const Tab& tab, float fromX);
    void EndSlide(Handle& slide);

    std::vector<Tab> _tabs;
    int _currentViewIndex = -1;
    bool _isSelling = true;
    /// Only the lists that can be seen are in the scene.
    Ref<QorContainer> _listViewContainer;
    Ref<IconTextButton> _closeBtn;
    Ref<IconTextButton> _pageTitle;
    Ref<CurrencyRow> _purse;
    Ref<StatefulObject> _statefulObject;
    Handle _fadeIn;
    Handle _fadeOut;
};

}  // namespace Game
