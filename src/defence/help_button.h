#pragma once

#include "display/icon_text_button.h"

namespace Game {

/// A square button in the top right corner of the root's interface layer, to which it adds itself. That layer lies
/// above the popups, so the button takes no touches while a modal one is open.
class CornerButton : public IconTextButton {
public:
    CornerButton(const std::string& text, const std::string& frameName, Color fontColor);

private:
    bool AcceptTouch(const Touch& touch) override;
};

/// The "i" of the hub, the garage and the settings. A tap hides it and calls back. Its screen disposes it on exit.
class HelpButton final : public CornerButton {
public:
    explicit HelpButton(Callback onHelp);
};

}  // namespace Game
