#pragma once

#include <string_view>

#include "display/icon_text_button.h"

namespace Game {

/// The two buttons at the foot of a dialog, of one width: a blue one to agree and, to its right, a grey one to decline.
class AnswerButtons final : public QorContainer {
public:
    /// Takes the keys of the two texts.
    AnswerButtons(std::string_view agreeKey, std::string_view declineKey);

    float Width() const;
    float Height() const { return Agree->Height(); }

    const Ref<IconTextButton> Agree;
    const Ref<IconTextButton> Decline;
};

}  // namespace Game
