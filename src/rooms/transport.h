#pragma once

#include <cstddef>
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

/// The commands of one received datagram, each with its data. Stops at the first that is cut short.
class Datagram {
public:
    Datagram(uint8_t* bytes, size_t length);

    /// The peer that it claims to come from: an index into the host's peers, which may be out of range.
    size_t PeerIndex() const { return _peerIndex; }
    bool IsCompressed() const { return _isCompressed; }

    /// The next command, or null after the last; `size` takes its length with its data.
    const ENetProtocol* Next(size_t& size);
    /// Where the command that `Next` gave last begins.
    size_t Offset() const { return _read; }
    /// The bytes before the commands.
    size_t HeaderSize() const { return _headerSize; }

private:
    uint8_t* _bytes;
    size_t _length;
    size_t _peerIndex = SIZE_MAX;
    bool _isCompressed = false;
    size_t _headerSize = 0;
    size_t _read = 0;
    size_t _next = 0;
};

/// For a server's `intercept`: throws away a datagram with a command that our protocol never sends and that ENet
/// would hold without bound: unreliable, unsequenced or empty data, or reliable data far beyond the next in order.
/// Its peer, when the datagram comes from the peer's own address, is marked as having broken the protocol.
int DropUnexpectedCommands(ENetHost* host, ENetEvent* event);
bool HasBrokenProtocol(const ENetPeer& peer);
/// A newcomer in the slot starts with a clean record.
void ClearProtocolBreak(ENetPeer& peer);

/// What is held for one peer, in bytes and in age. A packet is held from being queued until ENet frees it: when the
/// peer has acknowledged all of it, or when the peer is reset. Each packet takes itself off the account as it is
/// freed, so the figures are exact and cost nothing to read. The packets point here: reset the peer before this goes.
class Backlog {
public:
    /// Besides the bytes themselves, ENet keeps a packet and at least one outgoing command for each (one a fragment),
    /// and this a ticket and a note.
    static constexpr size_t OverheadBytes = 192;

    Backlog() = default;
    Backlog(const Backlog&) = delete;
    Backlog& operator=(const Backlog&) = delete;

    /// Queues one reliable, ordered packet and counts it.
    void Send(ENetPeer& peer, std::string_view bytes);
    /// A newcomer in the slot starts afresh, whatever of the last peer's packets is still to be freed.
    void Forget();

    size_t Bytes() const { return _bytes; }
    size_t Packets() const { return _packets; }
    /// How long the peer has had something held without acknowledging anything: since the oldest packet still held
    /// was queued, or since the last acknowledgement if that came later. 0 when nothing is held.
    uint32_t UnansweredMs(uint32_t now) const;

private:
    struct Held {
        size_t Bytes = 0;  ///< 0 once freed.
    };

    static void Release(ENetPacket* packet);
    void Free(uint64_t serial);

    /// From the oldest still held, in the order of sending: a packet freed out of turn stays until those before it go.
    std::deque<Held> _held;
    uint64_t _firstSerial = 0;   ///< The serial of the front of `_held`; serials never repeat.
    uint32_t _waitingSince = 0;  ///< When the first packet went into an empty backlog, or the last was freed.
    size_t _bytes = 0;
    size_t _packets = 0;
};

}  // namespace Rooms::Transport
