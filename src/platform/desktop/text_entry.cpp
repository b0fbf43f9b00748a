/*
 * Gathers typed text from SDL events while the status is Visible. Open starts an empty text, Take
 * feeds it until a key or the loss of focus changes the status, and Close ends SDL's text input.
 * The text stays readable until the next Open.
 */
#include "platform/desktop/text_entry.h"

#include <SDL.h>

namespace QorLib {

bool TextEntry::Take(const SDL_Event& event) {
    if (_status != KeyboardStatus::Visible) return false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Goes on to return false, so the game also learns of the lost focus.
        _status = KeyboardStatus::LostFocus;
    }
    if (event.type == SDL_TEXTINPUT) {
        Append(event.text.text);
        return true;
    }
    if (event.type != SDL_KEYDOWN) return false;

    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: EraseLastCharacter(); break;
        case SDLK_ESCAPE: _status = KeyboardStatus::Canceled; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (_options.IsMultiline && !(event.key.keysym.mod & KMOD_CTRL)) {
                Append("\n");
            } else {
                _status = KeyboardStatus::Done;
            }
            break;
        default: break;
    }
    // Keys without a meaning here are taken too, so typing a letter does not also trigger
    // something in the game.
    return true;
}

void TextEntry::Open(const KeyboardOptions& options) {
    _options = options;
    _status = KeyboardStatus::Visible;
    _text.clear();
    SDL_StartTextInput();
}

void TextEntry::Close() {
    if (_status == KeyboardStatus::Visible) _status = KeyboardStatus::Canceled;
    SDL_StopTextInput();
}

void TextEntry::Append(std::string typed) {
    if (_options.Type == KeyboardType::NumberPad) std::erase_if(typed, [](char c) { return c < '0' || c > '9'; });
    _text += typed;
}

void TextEntry::EraseLastCharacter() {
    // In UTF-8, é is C3 A9: the loop drops A9, and the line after it drops the leading C3.
    const auto isContinuationByte = [](char c) { return (c & 0xC0) == 0x80; };
    while (!_text.empty() && isContinuationByte(_text.back())) _text.pop_back();
    if (!_text.empty()) _text.pop_back();
}

}  // namespace QorLib
