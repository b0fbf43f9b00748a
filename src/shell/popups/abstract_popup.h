#pragma once

#include "display/stateful_nodes.h"
#include "framework/action.h"

namespace Game {

/// From the bottom up. Only the `Modal` layer dims the screen and keeps touches from it.
enum class PopupLayer { ActorDialog, Tutorial, Modal, Notify };

/// Anything that appears over the game: it opens with an animation, stays, closes with another, tells whoever showed
/// it and disposes itself. Its layer keeps it alive, so `Make<NotifyPopup>(text)->Show()` is enough.
class AbstractPopup : public StatefulContainer {
public:
    static constexpr float Padding = 40;
    static constexpr float GapH = 24;
    static constexpr float GapV = 16;
    static constexpr float IconScale = 0.3f;

    /// The callback runs once the closing animation is over, and never if the popup is disposed before that. It may
    /// outlive the caller: `Show(Guard([this] {...}))`. A second call only replaces it.
    void Show(Callback closeCallback = {});
    /// Cuts a running opening short. Does nothing before `Show` or after disposal.
    void Close();
    bool IsClosing() const { return _isClosing; }

protected:
    explicit AbstractPopup(PopupLayer layer = PopupLayer::Modal);

    /// Places the popup in its layer: an override calls its base.
    virtual void BeforePopup();
    /// One frame of the opening, which ends itself with `OnPlayPopupComplete`.
    virtual void PlayContentPopup() = 0;
    virtual void AfterPopup() {}
    virtual void BeforeClosing() {}
    /// One frame of the closing, which ends itself with `OnPlayClosingComplete`.
    virtual void PlayContentClosing() = 0;
    virtual void AfterClosed() { RemoveFromParent(); }

    void OnPlayPopupComplete();
    void OnPlayClosingComplete();

    /// These work from `Show` on and end with the popup. An interval of 0 is every frame.
    void Repeat(Action action, int intervalMs = 0);
    void CancelRepeat(Action action);
    void Delay(Action action, int delayMs);
    void CancelDelay(Action action);

    // The same for the popup's own members: `Repeat(&MyPopup::Blink, 350);`.
    template <class Self>
    void Repeat(void (Self::*member)(), int intervalMs = 0) {
        Repeat(Action(static_cast<Self*>(this), member), intervalMs);
    }
    template <class Self>
    void CancelRepeat(void (Self::*member)()) {
        CancelRepeat(Action(static_cast<Self*>(this), member));
    }
    template <class Self>
    void Delay(void (Self::*member)(), int delayMs) {
        Delay(Action(static_cast<Self*>(this), member), delayMs);
    }
    template <class Self>
    void CancelDelay(void (Self::*member)()) {
        CancelDelay(Action(static_cast<Self*>(this), member));
    }

    void OnDispose() override;

private:
    class PopupExecutingState;

    const PopupLayer _layer;
    Callback _closeCallback;
    bool _isClosing = false;
};

/// A notice that closes by itself, a while after it has opened.
class AbstractNotify : public AbstractPopup {
protected:
    explicit AbstractNotify(int durationMs) : AbstractPopup(PopupLayer::Notify), _durationMs(durationMs) {}

    void AfterPopup() override { Delay(&AbstractNotify::Close, _durationMs); }

private:
    const int _durationMs;
};

/// A lesson laid over the game, which stays playable.
class AbstractTutorialPopup : public AbstractPopup {
protected:
    AbstractTutorialPopup() : AbstractPopup(PopupLayer::Tutorial) {}
};

/// Along which axes a dialog grows: both, x or y.
enum class ExtendType { Center, CenterHorizontal, CenterVertical };

/// A modal dialog that grows and fades in from its centre, and leaves the same way.
class BaseExtendPopup : public AbstractPopup {
protected:
    explicit BaseExtendPopup(ExtendType extendType = ExtendType::Center) : _extendType(extendType) {}

    void BeforePopup() override;
    void PlayContentPopup() override;
    void PlayContentClosing() override;

private:
    bool ExtendToward(float target);
    void SetExtent(float extent);

    const ExtendType _extendType;
};

}  // namespace Game
