#pragma once

#include <cstdint>
#include <cstring>

#include "core/signal.h"

namespace QorLib {

/// Something to delay or repeat, with an identity by which it can be replaced and cancelled.
class Action {
public:
    Action() = default;

    /// Calls a member. Two such actions are the same when object and member are; an override counts as its original.
    template <class Target, class Class>
    Action(Target* target, void (Class::*member)())
        : _run([target, member] { (target->*member)(); }), _object(dynamic_cast<const void*>(target)) {
        // A member pointer begins with the function's address, or for a virtual one with its slot.
        std::memcpy(&_member, &member, sizeof _member);
    }

    /// Calls a lambda. It is the same as no other action, so it never replaces one.
    template <std::invocable Lambda>
    requires(!std::same_as<Lambda, Action>) Action(Lambda lambda) : _run(std::move(lambda)) {}

    explicit operator bool() const { return static_cast<bool>(_run); }
    void operator()() const { _run(); }
    bool IsSameAs(const Action& other) const { return _object && _object == other._object && _member == other._member; }

private:
    Callback _run;
    const void* _object = nullptr;
    uintptr_t _member = 0;
};

}  // namespace QorLib
