/*
 * Lays out a page with a central title and corner buttons, and shows it while the state is
 * current. Each added button narrows the height left to the title, so a subclass should add its
 * buttons before it sets a title with rows. The page is built in the constructor but reaches the
 * stage only on entry.
 */
#include "modes/base_online_page_state.h"

#include "display/font_label_factory.h"
#include "display/shown_labels.h"
#include "platform/platform.h"
#include "scene/stage.h"
#include "shell/game_cover_state.h"
#include "shell/popups/notify_popup.h"
#include "shell/qor_game.h"

namespace Game {
namespace {

constexpr float CornerMargin = 20;

}  // namespace

IRoomService& Rooms() { return Platform::Instance().Rooms(); }

void LeaveForLostConnection(QorGame& game) {
    game.StatefulObj().Goto(Make<GameCoverState>(game));
    NotifyPopup::ShowNotConnected();
}

BaseOnlinePageState::BaseOnlinePageState(QorGame& game, const std::string& title)
    : _game(game),
      _pageTitle(_page->AddChild(FontLabelFactory::Default(title, Constants::FontSize32, GameColors::White))),
      _titleReach(Stage::HalfHeight - CornerMargin) {}

void BaseOnlinePageState::OnEnter() {
    // The held handle ends the listening when the state is left.
    Hold(Rooms().Listen(*this));
    Stage::Instance().AddChildAtIndex(_page, 0);  // Under the root, and so under the popups.
}

void BaseOnlinePageState::SetTitle(const std::string& text) { _pageTitle->SetText(text); }

void BaseOnlinePageState::SetTitle(const std::string& head, const std::vector<std::string>& rows,
                                   const std::string& foot) {
    std::string shown = head;
    for (const std::string& row : rows) {
        // Measured with the foot in place; `shown` itself stays without it.
        SetTitle(std::string(shown).append(row).append(foot));
        const Rect title = StageBounds(*_pageTitle, _pageTitle->TextRect());
        // Further rows would only make the title taller, so the search ends, whereas a row that is
        // merely too wide is skipped.
        if (title.y < -_titleReach || title.Top() > _titleReach) break;
        if (title.x >= CornerMargin - Stage::HalfWidth && title.Right() <= Stage::HalfWidth - CornerMargin)
            shown += row;
    }
    // Needed even after the last row, since the label may still show a rejected trial.
    SetTitle(shown.append(foot));
}

void BaseOnlinePageState::SetTitleVisible(bool isVisible) { _pageTitle->SetVisible(isVisible); }

Ref<IconTextButton> BaseOnlinePageState::AddButton(const std::string& text, Vector2 corner, Callback onRelease) {
    auto button = _page->AddChild(IconTextButton::CreateText(text));
    // With a half width of 480 and a button 100 wide, the left corner gives -410, which puts the
    // button's edge 20 inside the screen's.
    button->SetPosition(corner.x * (Stage::HalfWidth - button->Width() / 2 - CornerMargin),
                        corner.y * (Stage::HalfHeight - button->Height() / 2 - CornerMargin));
    // The buttons stand in the corners, and the title keeps as far from them as they keep from the edges.
    _titleReach = std::min(_titleReach, Stage::HalfHeight - button->Height() - 2 * CornerMargin);
    Hold(button->SignalRelease.Connect([&pressed = *button, onRelease = std::move(onRelease)] {
        // Comes first, because `onRelease` may leave the state and dispose the page with this
        // button.
        pressed.SetEnabled(false);
        onRelease();
    }));
    return button;
}

}  // namespace Game
