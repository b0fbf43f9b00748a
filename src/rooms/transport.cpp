/*
 * Wraps the ENet calls that both ends of a connection use, and checks datagrams before ENet
 * handles them. `Datagram` walks the commands in a datagram, and `DropUnexpectedCommands` uses it
 * to throw some away and to mark their sender through the peer's user data. A `Backlog` gives each
 * packet a ticket, which comes back through ENet's free callback, so its totals follow what ENet
 * still holds.
 */
#include "rooms/transport.h"

#include <cstring>
#include <utility>

#include <enet/time.h>

namespace Rooms::Transport {
namespace {

/// Which account a packet is on, and its place there.
struct Ticket {
    Backlog* Owner = nullptr;
    uint64_t Serial = 0;
};

/// An honest peer has at most a few hundred commands in flight, and ENet would keep every one that comes before its
/// turn, however small, up to eight windows of 4,096.
constexpr int16_t MaxReliableAhead = 256;

/// What a peer's user data points at once it has sent what our protocol never does.
char BrokenProtocol = 0;

// The real sizes are known only here, so the header's round figure is checked against them at
// compile time.
static_assert(Backlog::OverheadBytes >= sizeof(ENetPacket) + sizeof(ENetOutgoingCommand) + sizeof(Ticket));

}  // namespace

Host OpenHost(const ENetAddress* listenOn, size_t maxPeers) {
    // ENet is initialised once, on the first call. A failure is remembered, and every later call
    // then returns a null host as well.
    static const bool isReady = enet_initialize() == 0;
    Host host(isReady ? enet_host_create(listenOn, maxPeers, 1, 0, 0) : nullptr, enet_host_destroy);
    if (host) {
        // ENet would otherwise set 32 MiB aside on a peer's word.
        host->maximumPacketSize = 4 * MaxRequestBytes;
        host->maximumWaitingData = 32 * MaxRequestBytes;
    }
    return host;
}

std::optional<ENetAddress> Resolve(const Address& address) {
    ENetAddress resolved{.port = address.Port};
    if (enet_address_set_host(&resolved, address.Host.c_str()) != 0) return std::nullopt;
    return resolved;
}

void Send(ENetPeer& peer, std::string_view bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes the packet over only when the send succeeds, so a refused one has to be destroyed
    // here.
    if (packet && enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
}

std::string Take(ENetPacket* packet) {
    // The bytes belong to the packet, so they are copied before it is destroyed.
    std::string bytes(packet->data, packet->data + packet->dataLength);
    enet_packet_destroy(packet);
    return bytes;
}

bool IsSilent(const ENetPeer& peer) {
    if (peer.lastReceiveTime == 0) return false;  // Nothing acknowledged yet: ENet times that out by itself.
    // Measured up to the host's last service time, so the figure stands still while nobody
    // services the host. The macro copes with the 32-bit millisecond counter wrapping round.
    return ENET_TIME_DIFFERENCE(peer.host->serviceTime, peer.lastReceiveTime) > SilenceLimitMs;
}

// The first two bytes hold the peer index with flags and session bits above it: 0x8003 means that
// a sent time follows, so the header is four bytes, and that the index is 3. A datagram too short
// for them keeps the index at `SIZE_MAX`, which no host's peer count exceeds.
Datagram::Datagram(uint8_t* bytes, size_t length) : _bytes(bytes), _length(length) {
    if (length < sizeof(enet_uint16)) return;
    enet_uint16 peerId = 0;
    std::memcpy(&peerId, bytes, sizeof peerId);
    peerId = ENET_NET_TO_HOST_16(peerId);
    _isCompressed = peerId & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED;
    _headerSize = peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);
    _peerIndex = peerId & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    _next = _headerSize;
}

// The length is checked in two stages: the fixed part first, because the data length is read from
// it, then the whole. A reliable command of 6 bytes that announces 10 bytes of data gives a `size`
// of 16. On null `_next` stays where it is, so further calls give null again.
const ENetProtocol* Datagram::Next(size_t& size) {
    _read = _next;
    if (_read + sizeof(ENetProtocolCommandHeader) > _length) return nullptr;
    const auto* command = reinterpret_cast<const ENetProtocol*>(_bytes + _read);
    size = enet_protocol_command_size(command->header.command);
    if (size == 0 || _read + size > _length) return nullptr;
    switch (command->header.command & ENET_PROTOCOL_COMMAND_MASK) {
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: size += ENET_NET_TO_HOST_16(command->sendReliable.dataLength); break;
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
            size += ENET_NET_TO_HOST_16(command->sendUnreliable.dataLength);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
            size += ENET_NET_TO_HOST_16(command->sendUnsequenced.dataLength);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
            // Both kinds of fragment share one layout, so `sendFragment` reads either.
            size += ENET_NET_TO_HOST_16(command->sendFragment.dataLength);
            break;
        default: break;
    }
    if (_read + size > _length) return nullptr;
    _next = _read + size;
    return command;
}

// To ENet, 1 means that the datagram has been dealt with and goes no further, and 0 lets it
// through.
int DropUnexpectedCommands(ENetHost* host, ENetEvent*) {
    Datagram datagram(host->receivedData, host->receivedDataLength);
    if (datagram.PeerIndex() >= host->peerCount) return 0;  // A handshake, or nothing ENet would take.
    ENetPeer& peer = host->peers[datagram.PeerIndex()];
    if (peer.state != ENET_PEER_STATE_CONNECTED || peer.channelCount == 0) return 0;
    // The index in the header is only a claim. Without comparing addresses, anyone could get
    // another's connection marked.
    const bool isFromPeer =
        peer.address.host == host->receivedAddress.host && peer.address.port == host->receivedAddress.port;
    const auto refuse = [&] {
        if (isFromPeer) peer.data = &BrokenProtocol;
        return 1;
    };
    // The commands in a compressed body cannot be walked, and `OpenHost` sets up no compressor.
    if (datagram.IsCompressed()) return refuse();

    const enet_uint16 last = peer.channels[0].incomingReliableSequenceNumber;  // The last taken in order.
    size_t size = 0;
    while (const ENetProtocol* command = datagram.Next(size)) {
        const size_t dataSize = size - enet_protocol_command_size(command->header.command);
        switch (command->header.command & ENET_PROTOCOL_COMMAND_MASK) {
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
            case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: return refuse();
            case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
            case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT: {
                // A resend of one taken already is behind, and ENet acknowledges it again.
                const auto ahead =
                    static_cast<int16_t>(ENET_NET_TO_HOST_16(command->header.reliableSequenceNumber) - last);
                if (dataSize == 0 || command->header.channelID != 0 || ahead > MaxReliableAhead) return refuse();
                break;
            }
            default: break;
        }
    }
    return 0;
}

bool HasBrokenProtocol(const ENetPeer& peer) { return peer.data == &BrokenProtocol; }

void ClearProtocolBreak(ENetPeer& peer) { peer.data = nullptr; }

void Backlog::Send(ENetPeer& peer, std::string_view bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return;
    const size_t held = bytes.size() + OverheadBytes;
    // Serials run on from the front of `_held`: with `_firstSerial` at 5 and two entries held,
    // this packet gets 7 and its entry lands at index 2.
    packet->userData = new Ticket{this, _firstSerial + _held.size()};
    packet->freeCallback = &Backlog::Release;
    // Only a packet that goes into an empty backlog starts the wait. Later ones must not shorten
    // the age of what is already held.
    if (_held.empty()) _waitingSince = peer.host->serviceTime;
    _held.push_back({held});
    _bytes += held;
    ++_packets;
    // Destroying a refused packet runs `Release`, which takes the entry off again and deletes the
    // ticket. That is why the account is written before the send.
    if (enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void Backlog::Forget() {
    // Moves past every forgotten serial, so that `Free` can tell late packets by their number:
    // with three held from 10 on, this becomes 13, and 10 to 12 are then ignored.
    _firstSerial += _held.size();
    _held.clear();
    _bytes = 0;
    _packets = 0;
}

uint32_t Backlog::UnansweredMs(uint32_t now) const {
    // `Free` stamps the current time, which may be later than a `now` taken earlier. That counts
    // as 0, because the difference macro would return the distance either way round.
    return _held.empty() || ENET_TIME_LESS(now, _waitingSince) ? 0 : ENET_TIME_DIFFERENCE(now, _waitingSince);
}

void Backlog::Release(ENetPacket* packet) {
    // Owns the ticket from here on, so it is deleted even when `Free` ignores the serial.
    const std::unique_ptr<Ticket> ticket(static_cast<Ticket*>(packet->userData));
    ticket->Owner->Free(ticket->Serial);
}

void Backlog::Free(uint64_t serial) {
    if (serial < _firstSerial) return;  // The previous peer's, freed late.
    // Every entry starts with at least `OverheadBytes`, even for an empty packet, so 0 can only
    // mean freed.
    _bytes -= std::exchange(_held[serial - _firstSerial].Bytes, 0);
    --_packets;
    _waitingSince = enet_time_get();
    // If 5, 6 and 7 are held and 6 is freed first, its entry stays as 0. Freeing 5 then drops
    // both, and `_firstSerial` becomes 7.
    for (; !_held.empty() && _held.front().Bytes == 0; ++_firstSerial) _held.pop_front();
}

}  // namespace Rooms::Transport
