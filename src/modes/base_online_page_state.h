#pragma once

#include <string>
#include <vector>

#include "data/game_namespace.h"
#include "display/icon_text_button.h"
#include "framework/state.h"
#include "platform/room_service.h"

namespace Game {

class QorGame;

IRoomService& Rooms();
/// From any online state: back to the cover, with a notice that the connection is gone.
void LeaveForLostConnection(QorGame& game);

/// The lobby's and the room's plain page: a title in the middle and buttons in the corners. It listens to the room
/// service. Its texts are the same in every language.
class BaseOnlinePageState : public State, protected IRoomListener {
protected:
    /// The directions from the middle of the screen.
    static constexpr Vector2 TopLeft{-1, 1}, BottomLeft{-1, -1}, BottomRight{1, -1};

    BaseOnlinePageState(QorGame& game, const std::string& title);

    void SetTitle(const std::string& text);
    /// The head, then as many of the rows as fit between the buttons, then the foot. A row that would reach beyond the
    /// screen's sides is left out.
    void SetTitle(const std::string& head, const std::vector<std::string>& rows, const std::string& foot);
    /// The title stands where notices appear, so it makes way for them.
    void SetTitleVisible(bool isVisible);
    /// The button disables itself when it is released.
    Ref<IconTextButton> AddButton(const std::string& text, Vector2 corner, Callback onRelease);

    void OnEnter() override;
    void OnExit() override { _page->Dispose(); }

    QorGame& _game;

private:
    void OnDisconnected(DisconnectCause) final { LeaveForLostConnection(_game); }

    const Ref<QorContainer> _page = Make<QorContainer>();
    const Ref<QorFontLabel> _pageTitle;
    /// How far the title may reach up and down from the middle of the screen, clear of the buttons.
    float _titleReach;
};

}  // namespace Game
