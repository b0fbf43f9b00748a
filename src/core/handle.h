#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace QorLib {

/// Keeps a timer, a signal connection or a request alive. Dropping or replacing the handle cancels it.
class [[nodiscard]] Handle {
public:
    /// What a handle shares with the list that will make the call.
    struct Ticket {
        std::atomic<bool> IsActive = true;
    };

    Handle() = default;
    explicit Handle(std::shared_ptr<Ticket> ticket) : _ticket(std::move(ticket)) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            Cancel();
            _ticket = std::move(other._ticket);
        }
        return *this;
    }
    ~Handle() { Cancel(); }

    /// False once cancelled, and once a single call has been made.
    bool IsActive() const { return _ticket && _ticket->IsActive; }

    void Cancel() {
        if (_ticket) std::exchange(_ticket, nullptr)->IsActive = false;
    }

private:
    std::shared_ptr<Ticket> _ticket;
};

}  // namespace QorLib
