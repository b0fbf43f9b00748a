#pragma once

#include <bitset>
#include <vector>

#include "core/geometry.h"

namespace QorLib {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;  ///< In stage points: origin at the centre of the screen, y up.

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// Letters and digits are their upper-case characters: `Key{'W'}`.
enum class Key : unsigned char { Escape = 27, Space = 32, Left = 128, Right, Up, Down };

/// Turns the events of a window or a script into what the game polls once a frame. A mouse is finger 0.
class Input {
public:
    const std::vector<Touch>& Touches() const { return _touches; }
    /// Where the first finger is or last was; for a mouse also while no button is down.
    Vector2 PointerPosition() const { return _pointer; }
    bool IsPointerHeld() const { return !_touches.empty() && !_touches.front().IsOver(); }
    bool WasPointerPressed() const { return !_touches.empty() && _touches.front().Phase == TouchPhase::Began; }
    bool IsKeyHeld(Key key) const { return _heldKeys[static_cast<size_t>(key)]; }
    bool WasKeyPressed(Key key) const { return _pressedKeys[static_cast<size_t>(key)]; }

    /// While off, a finger that lands beside another is ignored.
    void SetMultiTouchEnabled(bool isEnabled) { _isMultiTouchEnabled = isEnabled; }

    // For the platform. Events take effect in the next `BeginFrame`.
    void Report(Touch event) { _pending.push_back(event); }
    void ReportKey(Key key, bool isDown);

    /// Gives every finger at most one new phase, so a press and a release within one frame are both seen.
    void BeginFrame();

private:
    bool Apply(const Touch& event);

    std::vector<Touch> _touches;
    std::vector<Touch> _pending;
    Vector2 _pointer;
    std::bitset<256> _heldKeys;
    std::bitset<256> _pressedKeys;
    std::bitset<256> _pendingKeys;
    bool _isMultiTouchEnabled = true;
};

}  // namespace QorLib
