/*
 * Shows an icon with a message and, once the opening animation has ended, a row of dots that grows
 * and starts again.
 */
#include "shell/popups/loading_popup.h"

#include "display/font_label_factory.h"
#include "framework/i18n.h"

namespace Game {
namespace {

constexpr Color TextColor = Color::FromHex(0xFFEB04);
constexpr size_t FramesPerDot = 6;
constexpr size_t MaxDots = 6;

}  // namespace

LoadingPopup::LoadingPopup(const std::string& msg, bool accountIsReady) {
    const auto icon = AddChild(Make<QorSprite>("img_loadingIcon"));
    const auto addLabel = [&](const std::string& text) {
        return AddChild(FontLabelFactory::CreateFixedWidth(text, Constants::FontSize40, TextColor,
                                                           FixWFontLabel::DontCareAboutWidth, true,
                                                           accountIsReady ? "" : FontLabelFactory::DefaultFontName));
    };

    const auto message = addLabel(msg.empty() ? I18N::Translate("Loading") : msg);
    message->SetY(42 - (icon->Height() + message->TextRect().height) / 2);
    _dotsLabel = addLabel("");
    // Anchored at its left edge, so that the dots grow to the right from a fixed point.
    _dotsLabel->SetAnchor(0, 0.5f);
    _dotsLabel->SetPosition(message->TextRect().width / 2 + 6, message->Y());
}

void LoadingPopup::RunDots() {
    // Lets frames 1, 7, 13 and so on through.
    if (++_frameCount % FramesPerDot != 1) return;
    // The modulus of 7 takes the row from 0 to 6 dots and back to 0.
    _dotsLabel->SetText(std::string((_dotsLabel->Text().size() + 1) % (MaxDots + 1), '.'));
}

}  // namespace Game
