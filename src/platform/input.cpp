/*
 * Collects key and touch events as they are reported and turns them into one steady state for each
 * frame. `BeginFrame` first retires what the last frame showed, then applies queued touches in
 * order until one has to wait. That one and all behind it stay queued, so their order is kept.
 */
#include "platform/input.h"

#include <algorithm>
#include <utility>

namespace QorLib {

void Input::ReportKey(Key key, bool isDown) {
    const auto index = static_cast<size_t>(key);
    // A repeated down event for a held key is no new press. A release leaves the pending press
    // alone, so a quick tap still counts.
    if (isDown && !_heldKeys[index]) _pendingKeys.set(index);
    _heldKeys[index] = isDown;
}

void Input::BeginFrame() {
    _pressedKeys = std::exchange(_pendingKeys, {});

    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) touch.Phase = TouchPhase::Stationary;

    size_t applied = 0;
    while (applied < _pending.size() && Apply(_pending[applied])) ++applied;
    _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(applied));

    if (!_touches.empty()) _pointer = _touches.front().Position;
}

/// False when the event has to wait for the next frame.
bool Input::Apply(const Touch& event) {
    const auto touch = std::ranges::find(_touches, event.FingerId, &Touch::FingerId);
    if (touch == _touches.end()) {
        if (_touches.empty()) _pointer = event.Position;
        if (event.Phase != TouchPhase::Began) return true;
        if (_touches.empty() || _isMultiTouchEnabled) {
            _touches.push_back(event);
            return true;
        }
        // With multi-touch off, a second finger is dropped while the first is down. If the first
        // has just ended, the newcomer waits until the next frame removes it.
        return !_touches.front().IsOver();
    }
    // A touch that began or ended in this frame keeps that phase until the next. Began, Moved,
    // Ended reported together therefore take two frames: Began, then Moved overtaken by nothing,
    // so Ended follows in the same second frame.
    if (touch->Phase == TouchPhase::Began || touch->IsOver()) return false;
    touch->Phase = event.Phase == TouchPhase::Began ? TouchPhase::Moved : event.Phase;
    touch->Position = event.Position;
    return true;
}

}  // namespace QorLib
