#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/handle.h"

namespace QorLib {

using Callback = std::function<void()>;

/// Calls its handlers in the order they were connected. A handler may connect, cancel and emit; one that is connected
/// during an emission waits for the next.
template <class... Arguments>
class Signal {
public:
    Handle Connect(std::function<void(Arguments...)> handler) {
        if (_slots.size() == _slots.capacity()) DropCancelled();
        auto slot = std::make_shared<Slot>();
        slot->Handler = std::move(handler);
        _slots.push_back(slot);
        return Handle(std::move(slot));
    }

    void Emit(Arguments... arguments) {
        const Emission emission(*this);
        for (size_t i = 0, count = _slots.size(); i < count; ++i) {
            if (Slot& slot = *_slots[i]; slot.IsActive) slot.Handler(arguments...);
        }
    }

private:
    struct Slot : Handle::Ticket {
        std::function<void(Arguments...)> Handler;
    };

    struct Emission {
        explicit Emission(Signal& signal) : Owner(signal) { ++Owner._emissions; }
        ~Emission() {
            --Owner._emissions;
            Owner.DropCancelled();
        }
        Signal& Owner;
    };

    void DropCancelled() {
        if (_emissions == 0) std::erase_if(_slots, [](const auto& slot) { return !slot->IsActive; });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    int _emissions = 0;
};

}  // namespace QorLib
