#pragma once

#include <cstdint>
#include <optional>

#include "data/game_namespace.h"
#include "framework/qor_nodes.h"
#include "platform/input.h"

namespace Game {

/// Its owner feeds it the frame's touches; it claims a single finger and sticks with it until it lifts.
class AbstractTouchable : public QorContainer {
public:
    /// A touch shorter than this many milliseconds is a tap.
    static constexpr int64_t TapTolerance = 200;

    /// `deltaTime` is the time since the previous call. True when the touch was taken.
    bool Process(const Touch& touch, int64_t deltaTime);

protected:
    /// True to follow the finger until it lifts.
    virtual bool TouchBegan(const Touch&, float /*deltaTime*/) { return false; }
    /// Also while the finger rests.
    virtual bool TouchMoved(const Touch&, float /*deltaTime*/) { return false; }
    virtual bool TouchEnd(const Touch&, float /*deltaTime*/) { return false; }

    /// Milliseconds since the followed finger landed.
    int64_t TouchDuration() const { return _touchDuration; }
    /// Stops following without a `TouchEnd`.
    void ForgetFinger() { _fingerId.reset(); }

private:
    std::optional<int> _fingerId;
    int64_t _touchDuration = 0;
};

}  // namespace Game
