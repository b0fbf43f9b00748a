/*
 * Follows one finger at a time through began, moved and end calls, and turns other fingers away
 * until it is let go.
 */
#include "display/abstract_touchable.h"

namespace Game {

bool AbstractTouchable::Process(const Touch& touch, int64_t deltaTime) {
    const auto elapsed = static_cast<float>(deltaTime);
    if (touch.Phase == TouchPhase::Began) {
        if (_fingerId || !TouchBegan(touch, elapsed)) return false;
        _fingerId = touch.FingerId;
        _touchDuration = 0;
        return true;
    }
    if (_fingerId != touch.FingerId) return false;
    _touchDuration += deltaTime;
    if (!touch.IsOver()) return TouchMoved(touch, elapsed);
    // Let go before `TouchEnd` runs; the duration is kept and can still be read there.
    ForgetFinger();
    return TouchEnd(touch, elapsed);
}

}  // namespace Game
