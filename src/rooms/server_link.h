#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rooms/protocol.h"

namespace Rooms {

/// One connection to a room server. It has a thread of its own, so it stays alive through a long frame and no call
/// waits for the network.
class ServerLink {
public:
    explicit ServerLink(Address server);
    /// Closes, and gives the goodbye a moment to get out.
    ~ServerLink() { Close(); }

    /// Packets wait until the connection stands.
    void Send(std::string packet);
    /// Sends what is queued, then disconnects.
    void Close() { _isClosing = true; }
    bool IsClosing() const { return _isClosing; }

    /// Closed, refused or lost. Nothing arrives after that.
    bool HasEnded() const { return _hasEnded; }
    std::vector<std::string> TakeReceived();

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
