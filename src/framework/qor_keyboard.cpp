/*
 * Polls the platform's keyboard once a frame and turns its state into callbacks. The handle of the
 * poll timer doubles as the open flag, and leaving the visible state ends the session.
 */
#include "framework/qor_keyboard.h"

#include "framework/qor_timer.h"
#include "platform/platform.h"

namespace QorLib {
namespace {

ITextKeyboard& Keyboard() { return Platform::Instance().TextKeyboard(); }

}  // namespace

void QorKeyboard::Open(const KeyboardOptions& options) {
    if (IsOpen() || IsDisposed()) return;
    Keyboard().Open(options);
    _poll = QorTimer::RepeatFrame([this] { Poll(); });
}

void QorKeyboard::Close() {
    if (IsOpen()) Keyboard().Close();
    _poll.Cancel();
    _inputStr.reset();
}

void QorKeyboard::OnDispose() {
    Close();
    _callbacks = {};
}

void QorKeyboard::Poll() {
    const std::string text = Keyboard().Text();
    const Callbacks callbacks = _callbacks;  // One of them may dispose this.
    const auto report = [&](const TextCallback& callback) {
        if (callback) callback(text);
    };
    switch (Keyboard().Status()) {
        case KeyboardStatus::Visible:
            // An unset `_inputStr` differs from any text, even an empty one, hence the report on
            // the first poll.
            if (std::exchange(_inputStr, text) != text) report(callbacks.OnTextChanged);
            return;
        case KeyboardStatus::Done: report(callbacks.OnDone); break;
        case KeyboardStatus::Canceled: report(callbacks.OnCancel); break;
        case KeyboardStatus::LostFocus: report(callbacks.OnLostFocus); break;
    }
    // Comes after the report, so an `Open` from within the callback finds the keyboard still open
    // and does nothing.
    Close();
}

}  // namespace QorLib
