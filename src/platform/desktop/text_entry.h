#pragma once

#include "platform/text_keyboard.h"

union SDL_Event;

namespace QorLib {

/// Text typed on the real keyboard or through an input method. Enter finishes (with Ctrl, where it would start a new
/// line) and Escape cancels. It shows nothing itself.
class TextEntry final : public ITextKeyboard {
public:
    /// True when the event went into the text, and so is not for the game.
    bool Take(const SDL_Event& event);

    void Open(const KeyboardOptions& options) override;
    void Close() override;
    KeyboardStatus Status() const override { return _status; }
    std::string Text() const override { return _text; }

private:
    void Append(std::string typed);
    void EraseLastCharacter();

    KeyboardOptions _options;
    KeyboardStatus _status = KeyboardStatus::Done;
    std::string _text;
};

}  // namespace QorLib
