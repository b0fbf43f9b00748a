/*
 * Asks a yes-or-no question in a frame sized to its contents, and runs the callback that belongs
 * to the pressed button before closing.
 */
#include "shell/popups/make_sure_popup.h"

#include <algorithm>

#include "display/font_label_factory.h"
#include "shell/popups/answer_buttons.h"

namespace Game {
namespace {

constexpr float GapAboveButtons = 48;

}  // namespace

MakeSurePopup::MakeSurePopup(const std::string& message, Callback onSure, Callback onCancel) {
    const auto frame = AddChild(Make<NineGridContainer>(NineGridContainer::GreenFrame));
    const auto label = AddChild(FontLabelFactory::Default(message, Constants::FontSize32, GameColors::GreenText));
    const auto buttons = AddChild(Make<AnswerButtons>("Yes", "No"));

    const Rect text = label->TextRect();
    const float height = Padding + text.height + GapAboveButtons + buttons->Height() + Padding;
    frame->SetWidthHeight(std::max(text.width, buttons->Width()) + 2 * Padding, height);
    // Label and buttons are placed from the frame's edges inwards: with a text 60 high and buttons
    // 80 high the frame is 268, the label sits at 64 and the buttons at -54, which keeps 48
    // between them.
    label->SetY(height / 2 - Padding - text.height / 2);
    buttons->SetY(-height / 2 + Padding + buttons->Height() / 2);

    Hold(buttons->Agree->SignalRelease.Connect([this, onSure = std::move(onSure)] { Answer(onSure); }));
    Hold(buttons->Decline->SignalRelease.Connect([this, onCancel = std::move(onCancel)] { Answer(onCancel); }));
}

void MakeSurePopup::Answer(const Callback& callback) {
    // A press during the closing animation is dropped, so that a second answer cannot follow the
    // first.
    if (IsClosing()) return;
    if (callback) callback();
    Close();
}

}  // namespace Game
