#pragma once

#include <string>

namespace QorLib {

enum class KeyboardType { Default, NumberPad };
enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

struct KeyboardOptions {
    std::string Placeholder;
    KeyboardType Type = KeyboardType::Default;
    bool IsMultiline = false;
    bool HidesInput = false;
};

/// Text entry, polled once a frame while it is open.
class ITextKeyboard {
public:
    virtual ~ITextKeyboard() = default;

    /// Starts with an empty text.
    virtual void Open(const KeyboardOptions& options) = 0;
    virtual void Close() = 0;
    virtual KeyboardStatus Status() const = 0;
    virtual std::string Text() const = 0;
};

}  // namespace QorLib
