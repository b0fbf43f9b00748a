#include "rooms/transport.h"

#include <utility>

#include <enet/time.h>

namespace Rooms::Transport {
namespace {

/// Which account a packet is on, and its place there.
struct Ticket {
    Backlog* Owner = nullptr;
    uint64_t Serial = 0;
};

static_assert(Backlog::OverheadBytes >= sizeof(ENetPacket) + sizeof(ENetOutgoingCommand) + sizeof(Ticket));

}  // namespace

Host OpenHost(const ENetAddress* listenOn, size_t maxPeers) {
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
    if (packet && enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
}

std::string Take(ENetPacket* packet) {
    std::string bytes(packet->data, packet->data + packet->dataLength);
    enet_packet_destroy(packet);
    return bytes;
}

bool IsSilent(const ENetPeer& peer) {
    if (peer.lastReceiveTime == 0) return false;  // Nothing acknowledged yet: ENet times that out by itself.
    return ENET_TIME_DIFFERENCE(peer.host->serviceTime, peer.lastReceiveTime) > SilenceLimitMs;
}

void Backlog::Send(ENetPeer& peer, std::string_view bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return;
    const size_t held = bytes.size() + OverheadBytes;
    packet->userData = new Ticket{this, _firstSerial + _held.size()};
    packet->freeCallback = &Backlog::Release;
    _held.push_back({peer.host->serviceTime, held});
    _bytes += held;
    if (enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void Backlog::Forget() {
    _firstSerial += _held.size();
    _held.clear();
    _bytes = 0;
}

uint32_t Backlog::WaitedMs(uint32_t now) const {
    return _held.empty() ? 0 : ENET_TIME_DIFFERENCE(now, _held.front().QueuedAt);
}

void Backlog::Release(ENetPacket* packet) {
    const std::unique_ptr<Ticket> ticket(static_cast<Ticket*>(packet->userData));
    ticket->Owner->Free(ticket->Serial);
}

void Backlog::Free(uint64_t serial) {
    if (serial < _firstSerial) return;  // The previous peer's, freed late.
    _bytes -= std::exchange(_held[serial - _firstSerial].Bytes, 0);
    for (; !_held.empty() && _held.front().Bytes == 0; ++_firstSerial) _held.pop_front();
}

}  // namespace Rooms::Transport
