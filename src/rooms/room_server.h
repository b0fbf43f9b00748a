#pragma once

#include <atomic>
#include <memory>

#include "rooms/protocol.h"

namespace Rooms {

/// Serves a lobby and its rooms on one thread. It drops a peer that breaks the protocol, floods it, falls silent or
/// lets its queue grow; the other players only see that peer leave.
class RoomServer {
public:
    /// More than a household or a small office behind one address would ever bring.
    static constexpr size_t DefaultPeersPerAddress = 32;

    /// Port 0 takes any free port. Raises an error when it cannot listen. A connection from an address that already
    /// has `peersPerAddress` is refused.
    explicit RoomServer(const Address& listenOn, size_t peersPerAddress = DefaultPeersPerAddress);
    /// Tells every peer that the server is going.
    ~RoomServer();

    const Address& ListeningOn() const { return _address; }

    /// Serves until the flag is set, by another thread or a signal handler.
    void Run(const std::atomic<bool>& shouldStop);

private:
    class Loop;

    Address _address;
    std::unique_ptr<Loop> _loop;
};

}  // namespace Rooms
