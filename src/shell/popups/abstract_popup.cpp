/*
 * Runs a popup's life from one state: `Show` activates it, and closing, repeats and delays reach
 * it as `PopupCommand` messages sent to the popup's own topic. The opening step repeats until it
 * calls `OnPlayPopupComplete`, which stops it and calls `AfterPopup`. `Close` starts the closing
 * step instead, and `OnPlayClosingComplete` then calls the close callback and disposes the popup.
 * `BaseExtendPopup` supplies both steps with one value that serves as alpha and scale.
 */
#include "shell/popups/abstract_popup.h"

#include "data/commands.h"
#include "display/easing.h"
#include "framework/counter_map.h"
#include "shell/popups/popup_manager.h"

namespace Game {

/// A popup's only state. Whether it is opening or closing shows in which animation repeats.
class AbstractPopup::PopupExecutingState final : public State {
public:
    explicit PopupExecutingState(AbstractPopup& popup) : _popup(popup) {
        Bind(&PopupExecutingState::ProcessPopupCommand);
    }

private:
    void OnEnter() override {
        _popup.BeforePopup();
        Repeat(Opening());
    }

    Ref<IState> ProcessPopupCommand(const PopupCommand& command) {
        if (command.Close) {
            _popup._isClosing = true;
            _popup.BeforeClosing();
            // `Close` may come while the popup is still opening; with both steps repeating, they
            // would pull the same values in opposite directions.
            CancelRepeat(Opening());
            Repeat(Action(&_popup, &AbstractPopup::PlayContentClosing));
        }
        if (command.RepeatFunc && command.IntervalMs >= 0) Repeat(command.RepeatFunc, command.IntervalMs);
        if (command.CancelRepeatFunc) CancelRepeat(command.CancelRepeatFunc);
        if (command.DelayFunc && command.DelayMs >= 0) Delay(command.DelayFunc, command.DelayMs);
        if (command.CancelDelayFunc) CancelDelay(command.CancelDelayFunc);
        return Retain;
    }

    // Built anew for each call, so cancelling relies on two actions with the same target and
    // member matching.
    Action Opening() const { return {&_popup, &AbstractPopup::PlayContentPopup}; }

    AbstractPopup& _popup;
};

AbstractPopup::AbstractPopup(PopupLayer layer)
    : StatefulContainer("AbstractPopup_" + std::to_string(CounterMap::Instance().Next<AbstractPopup>())),
      _layer(layer) {}

void AbstractPopup::Show(Callback closeCallback) {
    if (IsDisposed()) return;
    _closeCallback = std::move(closeCallback);
    Activate(Make<PopupExecutingState>(*this));
}

void AbstractPopup::Close() { StatefulObj().Send(TopicId(), PopupCommand{.Close = true}); }

void AbstractPopup::BeforePopup() { PopupManager::Instance().Add(*this, _layer); }

void AbstractPopup::OnPlayPopupComplete() {
    CancelRepeat(&AbstractPopup::PlayContentPopup);
    AfterPopup();
}

void AbstractPopup::OnPlayClosingComplete() {
    CancelRepeat(&AbstractPopup::PlayContentClosing);
    AfterClosed();
    // The member is emptied before the call, so the callback runs at most once, and the local copy
    // keeps it alive should it dispose the popup, which clears the member.
    if (const Callback closeCallback = std::exchange(_closeCallback, {})) closeCallback();
    Dispose();
}

void AbstractPopup::Repeat(Action action, int intervalMs) {
    StatefulObj().Send(TopicId(), PopupCommand{.RepeatFunc = std::move(action), .IntervalMs = intervalMs});
}

void AbstractPopup::CancelRepeat(Action action) {
    StatefulObj().Send(TopicId(), PopupCommand{.CancelRepeatFunc = std::move(action)});
}

void AbstractPopup::Delay(Action action, int delayMs) {
    StatefulObj().Send(TopicId(), PopupCommand{.DelayFunc = std::move(action), .DelayMs = delayMs});
}

void AbstractPopup::CancelDelay(Action action) {
    StatefulObj().Send(TopicId(), PopupCommand{.CancelDelayFunc = std::move(action)});
}

void AbstractPopup::OnDispose() {
    StatefulContainer::OnDispose();
    _closeCallback = {};
}

void BaseExtendPopup::BeforePopup() {
    // Hidden before the base adds it to its layer, so that it does not flash up at full size.
    SetExtent(0);
    SetAlpha(0);
    AbstractPopup::BeforePopup();
}

void BaseExtendPopup::PlayContentPopup() {
    if (ExtendToward(1)) OnPlayPopupComplete();
}

void BaseExtendPopup::PlayContentClosing() {
    if (ExtendToward(0)) OnPlayClosingComplete();
}

bool BaseExtendPopup::ExtendToward(float target) {
    const bool hasArrived = Easing::Fade(*this, target);
    // The scale copies the faded alpha: at alpha 0.4 the dialog has 0.4 of its size. A close
    // during the opening therefore shrinks from there.
    SetExtent(Alpha());
    return hasArrived;
}

void BaseExtendPopup::SetExtent(float extent) {
    if (_extendType != ExtendType::CenterVertical) SetScaleX(extent);
    if (_extendType != ExtendType::CenterHorizontal) SetScaleY(extent);
}

}  // namespace Game
