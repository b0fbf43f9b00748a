/*
 * Drives the current state with posts and ticks, and replaces it by what it answers. A new state
 * is installed before the old one is disposed, and entered only afterwards. In between,
 * `IsCurrent` is false for it, so posts and ticks pass it by.
 */
#include "framework/state_machine.h"

namespace QorLib {

void StateMachine::Start() {
    if (StateMachineManager::Exists()) StateMachineManager::Instance().Add(*this);
    _currentState->Enter(*this);
}

void StateMachine::ProcessTrigger(const PostPackage& package) {
    if (_currentState && _currentState->IsCurrent()) ChangeState(_currentState->Process(package));
}

void StateMachine::Update() {
    if (_currentState && _currentState->IsTimeAware() && _currentState->IsCurrent()) ChangeState(_currentState->Tick());
}

void StateMachine::ChangeState(const Ref<IState>& result) {
    if (result == Retain || IsDisposed()) return;
    // Tested before the cast below, because the marker is no `State`.
    if (result == Terminate) return Dispose();

    const Ref<State> next = static_cast<State*>(result.Get());
    const auto enterNext = [&] {
        if (_currentState == next) next->Enter(*this);  // Unless leaving the old state has ended the machine.
    };
    try {
        std::exchange(_currentState, next)->Dispose();
    } catch (...) {
        enterNext();  // Between two states the machine would be deaf for good.
        throw;
    }
    enterNext();
}

void StateMachineManager::Update() {
    std::erase_if(_machines, [](const Weak<StateMachine>& machine) { return !machine; });
    // Goes by index, because an update may start a machine and so reallocate the vector.
    for (size_t i = 0, count = _machines.size(); i < count; ++i) {
        if (StateMachine* machine = _machines[i]) machine->Update();
    }
}

}  // namespace QorLib
