/*
 * Types on a scripted device keyboard and compares the callbacks of QorKeyboard as one log string,
 * where a bare "(text)" is a change and a word before it names the ending. Steps follow each
 * action so that the keyboard can notice it.
 */
#include "framework/qor_keyboard.h"

#include "support/engine_test.h"

namespace QorLib {
namespace {

using Keyboard = EngineTest;

TEST_F(Keyboard, ReportsEachChangeAndOneEndingAndCanBeOpenedAgain) {
    std::string log;
    const auto note = [&](std::string what) { return [&log, what](auto& text) { log += what + "(" + text + ")"; }; };
    const auto keyboard =
        Make<QorKeyboard>(QorKeyboard::Callbacks{note(""), note("done"), note("cancel"), note("lost")});
    ScriptedKeyboard& keys = Device().TextKeyboard();

    for (const auto& [ending, report] : {std::pair{KeyboardStatus::Done, "()(hi)done(hi)"},
                                         {KeyboardStatus::Canceled, "()(hi)cancel(hi)"},
                                         {KeyboardStatus::LostFocus, "()(hi)lost(hi)"}}) {
        log.clear();
        keyboard->Open();
        Step(3);
        keys.Type("hi");
        // Opening an open keyboard must change nothing: a restart would log another "()" or lose
        // "hi".
        keyboard->Open();
        Step(3);
        keys.Finish(ending);
        Step(3);
        EXPECT_EQ(log, report);
        EXPECT_FALSE(keys.OpenedWith());
    }
}

TEST_F(Keyboard, MayBeDisposedByItsOwnCallback) {
    Ref<QorKeyboard> keyboard;
    // The first report, of the empty text on opening, already disposes of the keyboard, which must
    // close the device's one too.
    keyboard = Make<QorKeyboard>(QorKeyboard::Callbacks{.OnTextChanged = [&](auto&) { keyboard.DisposeAndReset(); }});
    keyboard->Open();
    Step(3);
    EXPECT_FALSE(Device().TextKeyboard().OpenedWith());
}

}  // namespace
}  // namespace QorLib
