#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/desktop/viewport.h"
#include "platform/input.h"

union SDL_Event;

namespace QorLib {

/// Reports SDL's mouse, touch and key events to the game's input. A mouse with its left button down is a finger.
class InputEvents {
public:
    explicit InputEvents(Input& input) : _input(input) {}

    /// `windowSize` is in the unit of mouse events.
    void Translate(const SDL_Event& event, const Viewport& viewport, Vector2Int windowSize);

private:
    /// A finger on some touch screen, or the mouse.
    struct Contact {
        int64_t Device = 0;
        int64_t Finger = 0;

        friend bool operator==(Contact, Contact) = default;
    };

    void Report(Contact contact, TouchPhase phase, Vector2 position);

    Input& _input;
    /// By finger id. A contact gets the lowest id that is free.
    std::vector<std::optional<Contact>> _contacts;
};

}  // namespace QorLib
