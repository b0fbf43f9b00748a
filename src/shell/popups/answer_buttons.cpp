/*
 * Builds two translated buttons, gives them the width of the wider one and sets them side by side
 * around the container's middle.
 */
#include "shell/popups/answer_buttons.h"

#include <algorithm>

#include "framework/i18n.h"

namespace Game {
namespace {

constexpr float Gap = 24;

}  // namespace

AnswerButtons::AnswerButtons(std::string_view agreeKey, std::string_view declineKey)
    : Agree(IconTextButton::CreateText(I18N::Translate(agreeKey), NineGridContainer::BlueFrame, GameColors::BlueText)),
      Decline(
          IconTextButton::CreateText(I18N::Translate(declineKey), NineGridContainer::GrayFrame, GameColors::GrayText)) {
    // With widths 80 and 120 both become 120; the middles land at -72 and 72, which leaves the gap
    // of 24 between them.
    const float width = std::max(Agree->Width(), Decline->Width());
    for (const auto& button : {Agree, Decline}) AddChild(button)->SetPreferredWH({width, button->Height()});
    Agree->SetX(-(width + Gap) / 2);
    Decline->SetX((width + Gap) / 2);
}

float AnswerButtons::Width() const { return Agree->Width() + Gap + Decline->Width(); }

}  // namespace Game
