/*
 * Runs a state's life between `Enter` and `OnDispose`: its timed actions, its handlers and its
 * clock. The machine calls `Tick` and `Process` and applies the state they answer, while `Goto`
 * switches at once from inside an action or a handler. That is why both check `IsCurrent` after
 * running such code. Delays and repeats share one kind of entry, kept in order of serial number.
 */
#include "framework/state.h"

#include <algorithm>

#include "framework/state_machine.h"
#include "framework/time_utils.h"

namespace QorLib {
namespace {

// Only its address matters. It is no `State`, so the machine must test for it before casting an
// answer.
IState terminateMarker;

}  // namespace

const Ref<IState> Retain;
const Ref<IState> Terminate = &terminateMarker;

struct State::Pending {
    Action Run;
    int64_t IntervalMs = 0;
    bool ExecuteOnExit = false;
    int64_t Serial = 0;
    int64_t ElapsedMs = 0;
};

void State::Delay(Action action, int64_t delayMs, bool executeOnExit) {
    Schedule(_delays, std::move(action), delayMs, executeOnExit);
}

void State::Repeat(Action action, int64_t intervalMs) { Schedule(_repeats, std::move(action), intervalMs, false); }

void State::Schedule(PendingList& list, Action action, int64_t intervalMs, bool executeOnExit) {
    if (IsDisposed() || !action) return;
    // A replaced entry loses its elapsed time: a 300 ms delay renewed after 200 ms waits the full
    // 300 again.
    std::erase_if(list, [&](const auto& pending) { return pending->Run.IsSameAs(action); });
    list.push_back(std::make_shared<Pending>(Pending{std::move(action), intervalMs, executeOnExit, _nextSerial++}));
}

void State::CancelDelay(const Action& action, bool runIfFlagged) {
    const auto found = std::ranges::find_if(_delays, [&](const auto& delay) { return delay->Run.IsSameAs(action); });
    if (found == _delays.end()) return;
    const auto delay = *found;
    // Erased before it runs, so the action may change the list or schedule itself again.
    _delays.erase(found);
    if (runIfFlagged && delay->ExecuteOnExit) delay->Run();
}

void State::CancelRepeat(const Action& action) {
    std::erase_if(_repeats, [&](const auto& repeat) { return repeat->Run.IsSameAs(action); });
}

void State::CancelAllDelays(bool runIfFlagged) {
    // The member is emptied first, so a delay added by an action does not disturb this walk.
    for (const auto& delay : std::exchange(_delays, {})) {
        if (runIfFlagged && delay->ExecuteOnExit) delay->Run();
    }
}

void State::Goto(const Ref<State>& next) {
    if (IsCurrent()) _machine->ChangeState(next);
}

int64_t State::DeltaTime() const { return TimeUtils::NowMilliseconds() - _lastTickTime; }

int64_t State::Duration() const { return TimeUtils::NowMilliseconds() - _startTime; }

void State::Enter(StateMachine& machine) {
    // Set, like the times below, before `OnEnter`, which may already call `Goto` or `Delay`.
    _machine = &machine;
    _startTime = _lastTickTime = TimeUtils::NowMilliseconds();
    OnEnter();
}

void State::OnDispose() {
    // With the machine cleared first, a `Goto` from an exit action does nothing. A state that was
    // never entered runs neither its flagged delays nor `OnExit`.
    const bool wasEntered = std::exchange(_machine, nullptr) != nullptr;
    CancelAllDelays(wasEntered);
    CancelAllRepeats();
    if (wasEntered) OnExit();
}

/// Credits the frame's time to the entries that are in the list now. An action may change the list in any way, so the
/// walk goes by serial number and not by position.
template <class OnDue>
void State::Advance(const PendingList& list, OnDue onDue) {
    // Entries added during the walk get this serial or a higher one, and wait for the next tick.
    const int64_t end = _nextSerial;
    for (int64_t serial = 0;;) {
        const auto next = std::ranges::find_if(list, [&](const auto& pending) { return pending->Serial >= serial; });
        if (next == list.end() || (*next)->Serial >= end) return;
        serial = (*next)->Serial + 1;
        (*next)->ElapsedMs += DeltaTime();
        // The copied pointer keeps the entry alive if the action removes it from the list.
        if ((*next)->ElapsedMs >= (*next)->IntervalMs) onDue(std::shared_ptr(*next));
    }
}

Ref<IState> State::Tick() {
    Advance(_delays, [this](const auto& delay) {
        // Must precede the run: if the action leaves the state, `OnDispose` would otherwise run a
        // flagged delay a second time.
        std::erase(_delays, delay);
        delay->Run();
    });
    Advance(_repeats, [](const auto& repeat) {
        repeat->Run();
        // The excess is dropped, not carried over: with 16 ms frames, a 100 ms repeat runs every
        // 112 ms.
        repeat->ElapsedMs = 0;
    });
    if (!IsCurrent()) return Retain;
    Ref<IState> result = OnEnterTime();
    // Moved only now, so the actions and `OnEnterTime` all measure from the previous tick.
    _lastTickTime = TimeUtils::NowMilliseconds();
    return result;
}

Ref<IState> State::Process(const PostPackage& package) {
    const auto bound = std::ranges::find(_handlers, package.Data.Kind(), &std::pair<PostKind, Handler>::first);
    Ref<IState> result = bound == _handlers.end() ? Retain : bound->second(package.Data);
    if (IsCurrent()) OnAfterDispatch(package);
    return result;
}

void State::SetHandler(PostKind kind, Handler handler) {
    // The later binding wins, and a subclass constructor runs after its base's.
    std::erase_if(_handlers, [&](const auto& bound) { return bound.first == kind; });
    _handlers.emplace_back(kind, std::move(handler));
}

QorState::QorState(bool isTimeAware) : State(isTimeAware), _startFrame(TimeUtils::FrameNumber()) {}

int64_t QorState::FrameCount() const { return TimeUtils::FrameNumber() - _startFrame; }

}  // namespace QorLib
