#pragma once

#include <vector>

#include "core/singleton.h"
#include "framework/state.h"

namespace QorLib {

/// Holds one current state and applies what it answers. Disposing the machine leaves that state.
///
/// Everything here is re-entrant: a nested dispatch completes first, and the outer answer is then applied to whichever
/// state is current, or to none if the machine has ended meanwhile.
class StateMachine final : public Object {
public:
    explicit StateMachine(Ref<State> firstState) : _currentState(std::move(firstState)) {}

    /// Registers for ticks and enters the first state. Once.
    void Start();
    void ProcessTrigger(const PostPackage& package);
    void Update();
    /// Takes a state, `Retain` or `Terminate`.
    void ChangeState(const Ref<IState>& result);

    /// Null once the machine has ended.
    State* CurrentState() const { return _currentState; }

private:
    void OnDispose() override { _currentState.DisposeAndReset(); }

    Ref<State> _currentState;
};

/// Ticks the machines in the order they were started. It only observes them: each ends with its owner.
class StateMachineManager final : public Singleton<StateMachineManager> {
public:
    void Add(StateMachine& machine) { _machines.emplace_back(&machine); }

    /// A machine that is started during the update gets its first tick in the next.
    void Update();

private:
    std::vector<Weak<StateMachine>> _machines;
};

}  // namespace QorLib
