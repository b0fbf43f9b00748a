/*
 * Runs one ENet connection on a thread of its own and trades packets with callers through two
 * queues under one mutex. The thread empties the outgoing queue once the peer is connected, and
 * what arrives piles up until a caller takes it. Two atomic flags carry the wish to close in and
 * the end of the link out.
 */
#include "rooms/server_link.h"

#include <chrono>
#include <utility>

#include "rooms/transport.h"

namespace Rooms {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr uint32_t PollMs = 2;
constexpr auto ConnectLimit = 5s;
constexpr auto GoodbyeLimit = 300ms;
constexpr size_t MaxUntakenBytes = 16 << 20;

}  // namespace

// `_thread` is the last member, so the queues and flags exist before the thread starts and outlive
// it: the jthread joins in its destructor, before they go.
ServerLink::ServerLink(Address server)
    : _thread([this, server = std::move(server)] {
          Run(server);
          // Set after `Run` has queued its last packet, so a caller that sees it can fetch the
          // rest with one more `TakeReceived`.
          _hasEnded = true;
      }) {}

void ServerLink::Send(std::string packet) {
    const std::scoped_lock lock(_mutex);
    _outgoing.push_back(std::move(packet));
}

std::vector<std::string> ServerLink::TakeReceived() {
    const std::scoped_lock lock(_mutex);
    _receivedBytes = 0;
    return std::exchange(_received, {});
}

std::vector<std::string> ServerLink::TakeOutgoing() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_outgoing, {});
}

/// False when the game has stopped taking what arrives.
bool ServerLink::Keep(std::string packet) {
    const std::scoped_lock lock(_mutex);
    // Counts the string object too, so that a stream of tiny packets also reaches the limit.
    _receivedBytes += sizeof(std::string) + packet.size();
    _received.push_back(std::move(packet));
    return _receivedBytes <= MaxUntakenBytes;
}

void ServerLink::Run(const Address& server) {
    const auto address = Transport::Resolve(server);
    const auto host = Transport::OpenHost(nullptr, 1);
    ENetPeer* peer = address && host ? enet_host_connect(host.get(), &*address, 1, 0) : nullptr;
    if (!peer) return;

    for (auto deadline = Clock::now() + ConnectLimit; Clock::now() < deadline;) {
        const bool isClosing = _isClosing;  // Read first, so that everything sent before `Close` goes out.
        if (peer->state == ENET_PEER_STATE_CONNECTED) {
            if (Transport::IsSilent(*peer)) break;
            for (const std::string& packet : TakeOutgoing()) Transport::Send(*peer, packet);
            if (isClosing) enet_peer_disconnect_later(peer, 0);
            // One deadline serves three phases: 5 s to connect, none while connected, 300 ms once
            // closing. `enet_peer_disconnect_later` moves the peer out of the connected state, so
            // this branch does not run again and push the last deadline back.
            deadline = isClosing ? Clock::now() + GoodbyeLimit : Clock::time_point::max();
        } else if (isClosing && peer->state == ENET_PEER_STATE_CONNECTING) {
            break;
        }

        ENetEvent event{};
        if (enet_host_service(host.get(), &event, PollMs) < 0) {
            // A stray datagram or a moment without a route. If it lasts, the silence or the deadline ends the link.
            std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) break;
        // `Take` frees the packet before `Keep` can end the loop.
        if (event.type == ENET_EVENT_TYPE_RECEIVE && !Keep(Transport::Take(event.packet))) break;
    }
    enet_peer_disconnect_now(peer, 0);
}

}  // namespace Rooms
