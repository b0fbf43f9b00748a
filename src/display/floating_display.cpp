/*
 * Runs a short life for a node: it rises and fades in, then rests or glides away, calls back and
 * is disposed. The display is the container that moves, and Up starts the state that drives it
 * frame by frame. Place it with At before calling Up, because the target height is worked out from
 * the position at that moment.
 */
#include "display/floating_display.h"

#include "display/easing.h"
#include "framework/counter_map.h"

namespace Game {

class FloatingDisplay::ExecutingState final : public State {
public:
    ExecutingState(FloatingDisplay& display, float targetY) : _display(display), _targetY(targetY) {}

private:
    static constexpr int64_t RestMs = 500;

    void OnEnter() override {
        _display.SetAlpha(0);
        Repeat(&ExecutingState::Rise);
    }

    void Rise() {
        // Both steps are taken before either result is tested; joining the calls with && would
        // hold back the fade until the rise was over.
        const bool hasRisen = Easing::GlideY(_display, _targetY);
        const bool isOpaque = Easing::Fade(_display, 1);
        if (!hasRisen || !isOpaque) return;
        // Rise must stop here, or it would go on pulling the display back to its target height
        // during the glide.
        CancelAllRepeats();
        if (_display._finalFadeOutPos) {
            Repeat(&ExecutingState::Glide);
        } else {
            Delay(&ExecutingState::End, RestMs);
        }
    }

    void Glide() {
        if (Easing::Glide(_display, *_display._finalFadeOutPos)) End();
    }

    void End() {
        // The callback is taken out of the member first, so it can run only once, and the local
        // copy outlives a callback that disposes the display.
        if (const Callback callback = std::exchange(_display._callback, nullptr)) callback();
        _display.Dispose();
    }

    FloatingDisplay& _display;
    const float _targetY;
};

FloatingDisplay::FloatingDisplay(Node* node, Node& targetContainer, std::optional<Vector2> finalFadeOutPos,
                                 Callback callback)
    : StatefulContainer("floatingContainer_" + std::to_string(CounterMap::Instance().Next<FloatingDisplay>())),
      _finalFadeOutPos(finalFadeOutPos),
      _callback(std::move(callback)) {
    AddChild(node);
    targetContainer.AddChild(this);
}

FloatingDisplay& FloatingDisplay::At(Vector2 position) {
    SetPosition(position);
    return *this;
}

// From a height of 100, the default offset of 70 gives a target of 170, and Down gives 30.
void FloatingDisplay::Up(float offset) { Activate(Make<ExecutingState>(*this, Y() + offset)); }

void FloatingDisplay::OnDispose() {
    _callback = nullptr;
    StatefulContainer::OnDispose();
}

}  // namespace Game
