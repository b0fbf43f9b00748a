#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "rooms/protocol.h"

namespace Rooms {

/// Serves a lobby and its rooms on one thread. It drops a peer that breaks the protocol, floods it, falls silent or
/// lets its queue grow; the other players only see that peer leave.
class RoomServer {
public:
    /// More than a household or a small office behind one address would ever bring.
    static constexpr size_t DefaultPeersPerAddress = 32;

    // A peer pays for each packet it sends, its bytes and this much more, out of a credit that refills at a steady
    // rate and can be saved up for a while; a peer that overdraws is dropped. In a battle of eight, the busiest
    // connection (the master's, which also drives the ten computer tanks) sent at most 11 packets and 5,144 bytes in
    // any one second, and 8.6 packets and 2,917 bytes a second over three minutes: 10,776 of credit in its busiest
    // second. A peer may send four times that, and save up two seconds of it.
    static constexpr int64_t CostPerPacket = 512;
    static constexpr int64_t CreditPerMs = 4 * (11 * CostPerPacket + 5144) / 1000;
    static constexpr int64_t MaxCredit = 2000 * CreditPerMs;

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
