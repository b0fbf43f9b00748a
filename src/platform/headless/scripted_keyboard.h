/*
 * Lets a script act as the typist: the game opens the keyboard and asks for its status and text,
 * which the script sets through Type and Finish.
 */
#pragma once

#include <optional>

#include "platform/text_keyboard.h"

namespace QorLib {

/// A keyboard on which a script does the typing.
class ScriptedKeyboard final : public ITextKeyboard {
public:
    /// Nothing while it is closed.
    const std::optional<KeyboardOptions>& OpenedWith() const { return _options; }
    void Type(const std::string& text) { _text += text; }
    void Finish(KeyboardStatus status) { _status = status; }

    // Wipes earlier typing and status, so a script must call Type and Finish after this.
    void Open(const KeyboardOptions& options) override {
        _options = options;
        _status = KeyboardStatus::Visible;
        _text.clear();
    }
    // Status and text can still be read after closing.
    void Close() override { _options.reset(); }
    KeyboardStatus Status() const override { return _status; }
    std::string Text() const override { return _text; }

private:
    std::optional<KeyboardOptions> _options;
    KeyboardStatus _status = KeyboardStatus::Done;
    std::string _text;
};

}  // namespace QorLib
