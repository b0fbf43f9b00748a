#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/object.h"
#include "platform/text_keyboard.h"

namespace QorLib {

/// Lets the player type a text, and reports on it until they finish, cancel or turn away.
class QorKeyboard final : public Object {
public:
    using TextCallback = std::function<void(const std::string&)>;

    /// Any of them may be left empty.
    struct Callbacks {
        TextCallback OnTextChanged{};
        TextCallback OnDone{};
        TextCallback OnCancel{};
        TextCallback OnLostFocus{};
    };

    explicit QorKeyboard(Callbacks callbacks) : _callbacks(std::move(callbacks)) {}

    /// Does nothing while it is open. The empty text that it starts with is reported as the first change.
    void Open(const KeyboardOptions& options = {});
    void Close();
    bool IsOpen() const { return _poll.IsActive(); }

private:
    void OnDispose() override;
    void Poll();

    Callbacks _callbacks;
    std::optional<std::string> _inputStr;
    Handle _poll;
};

}  // namespace QorLib
