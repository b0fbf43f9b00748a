/*
 * Makes a text button square and pins it near the view's corner; the help variant ties its release
 * signal to hiding and calling back.
 */
#include "defence/help_button.h"

#include <algorithm>

#include "framework/game_camera.h"
#include "shell/popups/popup_manager.h"
#include "shell/qor_game.h"

namespace Game {
namespace {

constexpr Vector2 Padding{24, 18};
constexpr Vector2 CornerMargin{16, 60};

}  // namespace

CornerButton::CornerButton(const std::string& text, const std::string& frameName, Color fontColor)
    : IconTextButton(Constants::FontSize36, fontColor, GameColors::Transparent, frameName, {-1, -1}, Padding) {
    SetText(text);
    // Measured after the text is set, because the text decides the size: 50 by 70 becomes 70 by
    // 70.
    const float side = std::max(Width(), Height());
    SetPreferredWH({side, side});
    IconTextButton::SetAnchor(1, 1);
    const GameCamera& camera = GameCamera::Default();
    // Positions count from the centre: half a view of 540 by 960 puts the button's corner at (524,
    // 900).
    SetPosition(Vector2{camera.HalfWidth(), camera.HalfHeight()} - CornerMargin);
    QorGame::Instance().UIControllerLayer().AddChild(this);
}

bool CornerButton::AcceptTouch(const Touch& touch) {
    return !PopupManager::Instance().HasModalPopup() && IconTextButton::AcceptTouch(touch);
}

HelpButton::HelpButton(Callback onHelp) : CornerButton("i", NineGridContainer::GrayFrame, GameColors::GrayText) {
    Hold(SignalRelease.Connect([this, onHelp = std::move(onHelp)] {
        // Hidden before the call, so the callback may show it again.
        SetVisible(false);
        onHelp();
    }));
}

}  // namespace Game
