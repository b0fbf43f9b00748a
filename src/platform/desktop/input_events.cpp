/*
 * Turns SDL events into the game's touches and keys. Mouse and finger events are reduced to a
 * contact, a phase and a stage position, and then share one path that gives each pressed contact a
 * small finger id. The id is held from press to release, so the events of one touch must arrive in
 * order.
 */
#include "platform/desktop/input_events.h"

#include <SDL.h>

namespace QorLib {
namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
    // SDL's letter codes are lower-case ASCII and these keys upper-case, so SDLK_b becomes 'B'.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a + 'A');
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(code);
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

}  // namespace

void InputEvents::Translate(const SDL_Event& event, const Viewport& viewport, Vector2Int windowSize) {
    // SDL repeats touches as mouse events and may do the reverse; both kinds of copy are dropped.
    const auto mouse = [&](Uint32 device, TouchPhase phase, Vector2Int pixel) {
        if (device == SDL_TOUCH_MOUSEID) return;
        // Aims at the middle of the pixel: pixel 0 of a window 100 wide gives 0.005, not the very
        // edge.
        const Vector2 center = pixel.ToVector2() + Vector2{0.5f, 0.5f};
        const Vector2 size = windowSize.ToVector2();
        Report({SDL_MOUSE_TOUCHID, 0}, phase, viewport.ToStage({center.x / size.x, center.y / size.y}));
    };
    const auto finger = [&](TouchPhase phase) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        if (touch.touchId == SDL_MOUSE_TOUCHID) return;
        // SDL already gives finger positions as fractions of the window, so no size is needed.
        Report({touch.touchId, touch.fingerId}, phase, viewport.ToStage({touch.x, touch.y}));
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse(event.button.which, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                  {event.button.x, event.button.y});
            break;
        case SDL_MOUSEMOTION: mouse(event.motion.which, TouchPhase::Moved, {event.motion.x, event.motion.y}); break;
        case SDL_FINGERDOWN: finger(TouchPhase::Began); break;
        case SDL_FINGERMOTION: finger(TouchPhase::Moved); break;
        case SDL_FINGERUP: finger(TouchPhase::Ended); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = ToKey(event.key.keysym.sym)) _input.ReportKey(*key, event.type == SDL_KEYDOWN);
            break;
        default: break;
    }
}

void InputEvents::Report(Contact contact, TouchPhase phase, Vector2 position) {
    auto slot = std::ranges::find(_contacts, std::optional(contact));
    if (slot == _contacts.end() && phase == TouchPhase::Began) {
        // Reuses a free slot before adding one. With ids 0 and 1 held, lifting 0 gives the next
        // contact id 0 while the other keeps 1.
        slot = std::ranges::find(_contacts, std::optional<Contact>());
        if (slot == _contacts.end()) slot = _contacts.emplace(slot);
        *slot = contact;
    }
    // A mouse that only hovers gets an id that no finger has, and so moves nothing but the pointer.
    _input.Report({static_cast<int>(slot - _contacts.begin()), phase, position});
    // The slot is freed after the report, so the end of a touch still carries its id. Slots are
    // emptied, not erased, as erasing would shift the ids behind them.
    if (slot != _contacts.end() && phase == TouchPhase::Ended) slot->reset();
}

}  // namespace QorLib
