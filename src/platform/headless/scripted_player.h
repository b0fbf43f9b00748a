#pragma once

#include <map>

#include "core/geometry.h"

namespace QorLib {

enum class SwipeDirection { Up, Down, Left, Right };

/// Plays with fingers on the running platform. Positions are stage points: origin at the centre, y up.
class ScriptedPlayer {
public:
    virtual ~ScriptedPlayer() = default;

    void Step(int frames = 1);
    /// The fewest frames that last that long.
    void Wait(int milliseconds);
    /// Steps until the condition holds. False when it still does not after `limitMs`.
    template <class Condition>
    bool WaitUntil(Condition condition, int limitMs = 10'000) {
        for (int frames = FramesOf(limitMs); frames > 0 && !condition(); --frames) Step();
        return condition();
    }

    // One frame each.
    void Press(Vector2 position, int finger = 0);
    void Move(Vector2 position, int finger = 0);
    void Release(int finger = 0);
    bool IsPressing(int finger) const { return _fingers.contains(finger); }

    void Tap(Vector2 position);
    /// A quick stroke through the middle of the screen.
    void Swipe(SwipeDirection direction);
    /// Holds still for 300 ms, long enough to pick something up, then moves and lets go.
    void Drag(Vector2 from, Vector2 to);

protected:
    virtual void RunFrame() = 0;

private:
    static int FramesOf(int milliseconds);
    void Slide(Vector2 from, Vector2 to, int frames);

    std::map<int, Vector2> _fingers;
};

}  // namespace QorLib
