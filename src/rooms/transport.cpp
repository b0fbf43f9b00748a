#include "rooms/transport.h"

#include <enet/time.h>

namespace Rooms::Transport {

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

}  // namespace Rooms::Transport
