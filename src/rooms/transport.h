#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <enet/enet.h>

#include "rooms/protocol.h"

/// What the client and the server both need of ENet.
namespace Rooms::Transport {

using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

/// Null when the socket cannot be opened. Without an address it only makes outgoing connections.
Host OpenHost(const ENetAddress* listenOn, size_t maxPeers);

/// May wait for a name server.
std::optional<ENetAddress> Resolve(const Address& address);

/// Queues one reliable, ordered packet.
void Send(ENetPeer& peer, std::string_view bytes);

/// The bytes of a received packet, which is freed.
std::string Take(ENetPacket* packet);

bool IsSilent(const ENetPeer& peer);

/// What is held for one peer, in bytes and in age. A packet is held from being queued until ENet frees it: when the
/// peer has acknowledged all of it, or when the peer is reset. Each packet takes itself off the account as it is
/// freed, so the figures are exact and cost nothing to read. The packets point here: reset the peer before this goes.
class Backlog {
public:
    /// Besides the bytes themselves, ENet keeps a packet and an outgoing command for each, and this a ticket and a
    /// note.
    static constexpr size_t OverheadBytes = 192;

    Backlog() = default;
    Backlog(const Backlog&) = delete;
    Backlog& operator=(const Backlog&) = delete;

    /// Queues one reliable, ordered packet and counts it.
    void Send(ENetPeer& peer, std::string_view bytes);
    /// A newcomer in the slot starts afresh, whatever of the last peer's packets is still to be freed.
    void Forget();

    size_t Bytes() const { return _bytes; }
    /// How long the oldest packet still held has waited; 0 when nothing is.
    uint32_t WaitedMs(uint32_t now) const;

private:
    struct Held {
        uint32_t QueuedAt = 0;
        size_t Bytes = 0;  ///< 0 once freed.
    };

    static void Release(ENetPacket* packet);
    void Free(uint64_t serial);

    /// From the oldest still held, in the order of sending: a packet freed out of turn stays until those before it go.
    std::deque<Held> _held;
    uint64_t _firstSerial = 0;  ///< The serial of the front of `_held`; serials never repeat.
    size_t _bytes = 0;
};

}  // namespace Rooms::Transport
