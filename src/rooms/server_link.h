#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rooms/protocol.h"

namespace Rooms {

/// One connection to a room server. No call waits for the network.
class IServerLink {
public:
    virtual ~IServerLink() = default;

    /// Packets wait until the connection stands.
    virtual void Send(std::string packet) = 0;
    /// Sends what is queued, then disconnects.
    virtual void Close() = 0;
    virtual bool IsClosing() const = 0;

    /// Closed, refused or lost. Nothing arrives after that.
    virtual bool HasEnded() const = 0;
    virtual std::vector<std::string> TakeReceived() = 0;
};

/// It has a thread of its own, so it stays alive through a long frame.
class ServerLink final : public IServerLink {
public:
    explicit ServerLink(Address server);
    /// Closes, and gives the goodbye a moment to get out.
    ~ServerLink() override { _isClosing = true; }

    void Send(std::string packet) override;
    void Close() override { _isClosing = true; }
    bool IsClosing() const override { return _isClosing; }
    bool HasEnded() const override { return _hasEnded; }
    std::vector<std::string> TakeReceived() override;

private:
    void Run(const Address& server);
    bool Keep(std::string packet);
    std::vector<std::string> TakeOutgoing();

    std::mutex _mutex;
    std::vector<std::string> _outgoing;
    std::vector<std::string> _received;
    size_t _receivedBytes = 0;
    std::atomic<bool> _isClosing = false;
    std::atomic<bool> _hasEnded = false;
    std::jthread _thread;
};

}  // namespace Rooms
