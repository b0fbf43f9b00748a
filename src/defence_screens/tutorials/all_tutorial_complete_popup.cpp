/*
 * Lays out a fixed-width text over an OK button, in a frame sized to fit both. The button gets its
 * handler only once the popup has come up, and is disabled as closing begins, so that a second tap
 * cannot ask for another close.
 */
#include "defence_screens/tutorials/all_tutorial_complete_popup.h"

#include <algorithm>

#include "defence/column.h"
#include "display/font_label_factory.h"
#include "display/icon_text_button.h"
#include "framework/i18n.h"

namespace Game {
namespace {

constexpr float TextWidth = 640;
constexpr float GapAboveButton = 48;

}  // namespace

AllTutorialCompletePopup::AllTutorialCompletePopup() {
    const auto frame = AddChild(Make<NineGridContainer>(NineGridContainer::BlueFrame));
    const auto content = AddChild(Make<Column>());
    const auto text =
        content->Append(FontLabelFactory::CreateFixedWidth(I18N::Translate("AllTutorialComplete"),
                                                           Constants::FontSize32, GameColors::BlueText, TextWidth),
                        Padding);
    _okBtn = content->Append(
        IconTextButton::CreateText(I18N::Translate("OK"), NineGridContainer::BlueFrame, GameColors::BlueText),
        GapAboveButton);

    // The wider part sets the width, either the text or the button with GapH added, and Padding is
    // then counted on both sides.
    frame->SetWidthHeight(std::max(_okBtn->Width() + GapH, text->TextRect().width) + 2 * Padding,
                          content->Height() + Padding);
    content->SetY(frame->Height() / 2);
}

void AllTutorialCompletePopup::AfterPopup() {
    Hold(_okBtn->SignalRelease.Connect([this] { Close(); }));
}

void AllTutorialCompletePopup::BeforeClosing() { _okBtn->SetEnabled(false); }

}  // namespace Game
