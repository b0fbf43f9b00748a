#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/object.h"
#include "framework/action.h"
#include "framework/post_package.h"

namespace QorLib {

class StateMachine;

/// What a handler or a tick answers: the next state, `Retain` or `Terminate`.
class IState : public virtual Object {};

/// Stay in the current state.
extern const Ref<IState> Retain;
/// End the machine.
extern const Ref<IState> Terminate;

/// One behaviour of an object. A state is entered once; leaving it disposes it, and with that end its delays, its
/// repeats, the handles it holds and the callbacks it has guarded.
class State : public IState {
public:
    /// Only a time-aware state is ticked, so only there do delays and repeats come due.
    bool IsTimeAware() const { return _isTimeAware; }

protected:
    explicit State(bool isTimeAware = true) : _isTimeAware(isTimeAware) {}

    virtual void OnEnter() {}
    /// The state gets no posts from here on.
    virtual void OnExit() {}
    /// After every post, handled or not, unless the handler has left the state with `Goto`.
    virtual void OnAfterDispatch(const PostPackage&) {}
    /// Every frame, after the delays and repeats that are due.
    virtual Ref<IState> OnEnterTime() { return Retain; }

    /// In a constructor: `Bind(&MyState::ProcessTankCommand);`. A subclass inherits the binding, and may override the
    /// member or bind another for the same payload.
    template <class Self, IPostData Payload>
    void Bind(Ref<IState> (Self::*handler)(const Payload&)) {
        SetHandler(&Payload::DataType, [self = static_cast<Self*>(this), handler](PostData data) {
            return (self->*handler)(*data.As<Payload>());
        });
    }

    /// Each of these replaces a pending one with the same action.
    void Delay(Action action, int64_t delayMs, bool executeOnExit = false);
    void Repeat(Action action, int64_t intervalMs = 0);
    /// `runIfFlagged` first runs a delay that would have run on exit.
    void CancelDelay(const Action& action, bool runIfFlagged = false);
    void CancelRepeat(const Action& action);
    void CancelAllDelays(bool runIfFlagged = false);
    void CancelAllRepeats() { _repeats.clear(); }

    // The same for the state's own members: `Delay(&MyState::Fire, 300);`.
    template <class Self>
    void Delay(void (Self::*member)(), int64_t delayMs, bool executeOnExit = false) {
        Delay(Own(member), delayMs, executeOnExit);
    }
    template <class Self>
    void Repeat(void (Self::*member)(), int64_t intervalMs = 0) {
        Repeat(Own(member), intervalMs);
    }
    template <class Self>
    void CancelDelay(void (Self::*member)(), bool runIfFlagged = false) {
        CancelDelay(Own(member), runIfFlagged);
    }
    template <class Self>
    void CancelRepeat(void (Self::*member)()) {
        CancelRepeat(Own(member));
    }

    /// Switches before it returns. Does nothing unless this is the current state.
    void Goto(const Ref<State>& next);

    /// Milliseconds since the previous tick, and since the state was entered.
    int64_t DeltaTime() const;
    int64_t Duration() const;

private:
    friend class StateMachine;

    using Handler = std::function<Ref<IState>(PostData)>;
    struct Pending;
    using PendingList = std::vector<std::shared_ptr<Pending>>;

    template <class Self>
    Action Own(void (Self::*member)()) {
        return Action(static_cast<Self*>(this), member);
    }

    void Enter(StateMachine& machine);
    void OnDispose() final;
    bool IsCurrent() const { return _machine && !IsDisposed(); }
    Ref<IState> Tick();
    Ref<IState> Process(const PostPackage& package);

    void SetHandler(PostKind kind, Handler handler);
    void Schedule(PendingList& list, Action action, int64_t intervalMs, bool executeOnExit);
    template <class OnDue>
    void Advance(const PendingList& list, OnDue onDue);

    const bool _isTimeAware;
    StateMachine* _machine = nullptr;
    int64_t _startTime = 0;
    int64_t _lastTickTime = 0;
    std::vector<std::pair<PostKind, Handler>> _handlers;
    PendingList _delays;
    PendingList _repeats;
    int64_t _nextSerial = 0;
};

/// A state that also counts the frames since it was made.
class QorState : public State {
protected:
    explicit QorState(bool isTimeAware = true);

    int64_t FrameCount() const;
    /// True in the state's frames 1, n + 1, 2n + 1 ...
    bool EveryNthFrame(int n) const { return FrameCount() % n == 1; }

private:
    int64_t _startFrame;
};

}  // namespace QorLib
