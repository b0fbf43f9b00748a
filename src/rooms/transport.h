#pragma once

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

}  // namespace Rooms::Transport
