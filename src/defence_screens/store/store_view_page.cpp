/*
 * Builds the store page in layers and slides one tab's list in while the former one slides out.
 * The constructor, the tab buttons and the navigation calls all go through SetCurrentListView,
 * which locks the buttons; EndSlide unlocks them once both slides have stopped. The lists stay in
 * _tabs for the page's whole life, but enter the scene only to be seen. The purse row is refreshed
 * when a command reports a change of either currency.
 */
#include "defence_screens/store/store_view_page.h"

#include <algorithm>

#include "defence/currency_row.h"
#include "defence_screens/store/arms_store_list_view.h"
#include "defence_screens/store/defense_store_list_view.h"
#include "defence_screens/store/vehicle_store_list_view.h"
#include "display/color_squares.h"
#include "display/easing.h"
#include "display/font_label_factory.h"
#include "display/icon_text_button.h"
#include "display/stateful_object.h"
#include "framework/game_camera.h"
#include "framework/i18n.h"
#include "framework/qor_timer.h"
#include "shell/triggers.h"

namespace Game {
namespace {

/// The black parts reach this far beyond the view, so that no seam shows.
constexpr float Bleed = 8;
constexpr float UnderlayAlpha = 0.65f;
constexpr float PurseMargin = 24;
constexpr float PurseGap = 8;

constexpr float CurrentTabRise = 10;
constexpr float OtherTabAlpha = 0.5f;

const GameCamera& View() { return GameCamera::Default(); }
// Y is zero at the view's centre and grows upwards. With a half height of 480, the list runs from
// 480 - 80 - 70 = 330 down to 80 - 480 = -400.
float ListTop() { return View().HalfHeight() - StoreViewPage::TopPadding - StoreViewPage::SecondTopPadding; }
float ListBottom() { return StoreViewPage::BottomPadding - View().HalfHeight(); }

Ref<QorSprite> BlackBand(float bottom, float top) {
    auto band = ColorSquares::Black();
    band->SetSize(View().Width() + Bleed, top - bottom);
    band->SetY((bottom + top) / 2);
    return band;
}

template <class List>
Ref<StoreListView> MakeList(float sideMargin) {
    auto list = Make<List>(View().Width() - 2 * sideMargin, ListTop() - ListBottom());
    list->Init(false);
    list->SetY(ListTop());
    return list;
}

}  // namespace

StoreViewPage::StoreViewPage(Callback closeCallback, int startViewIndex)
    : _statefulObject(Make<StatefulObject>(std::string(Triggers::StoreViewPageTopicId))) {
    AddBackdrop();
    AddTabs();
    AddTitleRow(std::move(closeCallback));
    AddPurseRow();
    _statefulObject->ActivateWithoutStateMachine(this, &StoreViewPage::ProcessRamvelCommand);
    // This comes last because it uses the tabs, the list container, the close button and the
    // title. The current index is still -1, so the first list comes in from the right and nothing
    // slides out.
    SetCurrentListView(startViewIndex);
}

void StoreViewPage::OnDispose() {
    _statefulObject->Dispose();
    // The slides hold plain references to the lists, so they stop before the lists are disposed.
    _fadeIn.Cancel();
    _fadeOut.Cancel();
    // A list that is out of the scene has no parent to dispose it, so the page goes through them
    // all.
    for (const Tab& tab : _tabs) tab.List->Dispose();
    QorContainer::OnDispose();
}

void StoreViewPage::AddBackdrop() {
    const float edge = View().HalfHeight() + Bleed;
    AddChild(BlackBand(-edge, edge))->SetAlpha(UnderlayAlpha);
    // The container goes between the underlay and the two solid bands: the lists are drawn over
    // the first and under the others.
    _listViewContainer = AddChild(Make<QorContainer>());
    // A list does not clip its cells: these hide what is scrolled out.
    AddChild(BlackBand(-edge, ListBottom()));
    AddChild(BlackBand(ListTop(), edge));
}

void StoreViewPage::AddTabs() {
    const auto tab = [](const char* titleId, const char* iconName, Ref<StoreListView> list) {
        return Tab{I18N::Translate(titleId), IconTextButton::CreateIcon(iconName, NineGridContainer::BrownFrame),
                   std::move(list)};
    };
    // A tab's place here is the index that SetCurrentListView and GetListView take.
    _tabs = {tab("StoreTab_Weapon", "tab_weapon0000", MakeList<ArmsStoreListView>(44)),
             tab("StoreTab_Mercenaries", "tab_mercenaries0000", MakeList<VehicleStoreListView>(28)),
             tab("StoreTab_Defense", "tab_defense0000", MakeList<DefenseStoreListView>(32))};

    Vector2 size{View().Width() / static_cast<float>(_tabs.size()), BottomPadding};
    // All the buttons share the height of the tallest, and are never lower than BottomPadding.
    for (const Tab& each : _tabs) size.y = std::max(size.y, each.Button->Height());
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        const auto button = AddChild(_tabs[index].Button);
        button->SetPreferredWH(size);
        button->SetAnchor(0.5f, 1);
        // Each button is centred in its share of the width: in a view 640 wide, three tabs have
        // their centres at about -213, 0 and 213.
        button->SetPosition(size.x * (static_cast<float>(index) + 0.5f) - View().HalfWidth(), ListBottom());
        button->SetAlpha(OtherTabAlpha);
        Hold(button->SignalRelease.Connect([this, index] { SetCurrentListView(index); }));
    }
}

void StoreViewPage::AddTitleRow(Callback closeCallback) {
    _closeBtn = AddChild(IconTextButton::CreateText("X", NineGridContainer::RedFrame, GameColors::RedText));
    _closeBtn->SetPreferredWH({TopPadding, TopPadding});
    _closeBtn->SetAnchor(0, 1);
    _closeBtn->SetPosition(-View().HalfWidth(), View().HalfHeight());
    Hold(_closeBtn->SignalRelease.Connect(std::move(closeCallback)));

    _pageTitle = AddChild(IconTextButton::CreateText("", NineGridContainer::BrownFrame, GameColors::BrownText));
    _pageTitle->SetPreferredWH({View().Width() - _closeBtn->Width(), _closeBtn->Height()});
    _pageTitle->SetAnchor(1, 1);
    _pageTitle->SetPosition(View().HalfWidth(), View().HalfHeight());
    // The title is a button in looks only, so it must not react to touches.
    _pageTitle->SetEnabled(false);
}

void StoreViewPage::AddPurseRow() {
    const auto row = AddChild(Make<NineGridContainer>(NineGridContainer::BrownFrame, View().Width(), SecondTopPadding));
    row->SetY(ListTop() + SecondTopPadding / 2);
    const auto caption = row->AddChild(
        FontLabelFactory::Default(I18N::Translate("MyOwn"), Constants::FontSize28, GameColors::BrownText));
    caption->SetAnchor(0, 0.5f);
    caption->SetX(PurseMargin - View().HalfWidth());
    _purse = row->AddChild(Make<CurrencyRow>(GameColors::BrownText));
    _purse->SetX(caption->X() + caption->TextRect().width + PurseGap);
    ShowPurse();
}

void StoreViewPage::ShowPurse() { _purse->SetAmounts(PlayerPurse().GoldCoins, PlayerPurse().TStones); }

void StoreViewPage::ProcessRamvelCommand(const RamvelCommand& command) {
    if (command.UpdateGoldCoinDisplaying || command.UpdateTStoneDisplaying) ShowPurse();
}

void StoreViewPage::SwitchTouchable(bool isTouchable) {
    for (const Tab& tab : _tabs) tab.Button->SetEnabled(isTouchable);
    _closeBtn->SetEnabled(isTouchable);
}

void StoreViewPage::StopSelling() {
    // A list that is still sliding in reads this flag on arrival. Closing the lists alone would
    // let that one open again.
    _isSelling = false;
    for (const Tab& tab : _tabs) tab.List->SetOpenForBusiness(false);
}

bool StoreViewPage::SetCurrentListView(int viewIndex) {
    // On the last of three tabs NavigateToNext asks for 3, which becomes 2, the current tab, and
    // so yields false.
    viewIndex = std::clamp(viewIndex, 0, static_cast<int>(_tabs.size()) - 1);
    if (IsSliding() || viewIndex == _currentViewIndex) return false;
    SwitchTouchable(false);
    // The new list comes in from the side on which its tab lies.
    const float fromX = viewIndex > _currentViewIndex ? View().Width() : -View().Width();
    // The old list leaves by the side opposite to the new one's. From tab 0 to tab 2, the new list
    // comes from the right and the old one goes to the left.
    if (_currentViewIndex >= 0) SlideOut(_tabs[_currentViewIndex], -fromX);
    SlideIn(_tabs[viewIndex], fromX);
    _currentViewIndex = viewIndex;
    return true;
}

void StoreViewPage::SlideOut(const Tab& tab, float toX) {
    tab.Button->SetAlpha(OtherTabAlpha);
    tab.Button->SetY(ListBottom());
    tab.List->SetOpenForBusiness(false);
    _fadeOut = QorTimer::RepeatFrame([this, &list = *tab.List, toX] {
        if (!Easing::GlideX(list, toX, 0.3f, 100)) return;
        // The list only leaves the scene here. _tabs still owns it, so it can slide in again
        // later.
        list.RemoveFromParent();
        EndSlide(_fadeOut);
    });
}

void StoreViewPage::SlideIn(const Tab& tab, float fromX) {
    _pageTitle->SetText(tab.Title);
    tab.Button->SetAlpha(1);
    tab.Button->SetY(ListBottom() + CurrentTabRise);
    tab.List->SetX(fromX);
    tab.List->SetAlpha(0);
    _listViewContainer->AddChild(tab.List);
    _fadeIn = QorTimer::RepeatFrame([this, &list = *tab.List] {
        // The result is kept in a variable so that the glide and the fade both advance on each
        // frame. Tested first in the condition below, an unfinished glide would hold the fade
        // back.
        const bool isInPlace = Easing::GlideX(list, 0, 0.5f, 1);
        if (!Easing::Fade(list, 1) || !isInPlace) return;
        list.SetOpenForBusiness(_isSelling);
        EndSlide(_fadeIn);
    });
}

void StoreViewPage::EndSlide(Handle& slide) {
    // The handle is cancelled before the check, or IsSliding would still count this slide. Thus
    // the slide that ends last unlocks the buttons.
    slide.Cancel();
    if (!IsSliding()) SwitchTouchable(true);
}

}  // namespace Game
