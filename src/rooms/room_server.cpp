#include "rooms/room_server.h"

#include <algorithm>
#include <stdexcept>

#include "rooms/room_hub.h"
#include "rooms/transport.h"

namespace Rooms {
namespace {

constexpr size_t MaxPeers = 1024;
constexpr uint32_t SweepIntervalMs = 100;
constexpr int SocketBufferBytes = 4 << 20;
/// Packets and fragments that a peer has not taken yet.
constexpr size_t MaxBacklog = 8192;

// A peer pays for each packet out of a credit that refills. A game in battle uses a few hundredths of it.
constexpr int64_t CostPerPacket = 512;
constexpr int64_t CreditPerMs = 512;
constexpr int64_t MaxCredit = 1000 * CreditPerMs;

Transport::Host Listen(const Address& address) {
    if (const auto resolved = Transport::Resolve(address)) {
        if (auto host = Transport::OpenHost(&*resolved, MaxPeers)) return host;
    }
    throw std::runtime_error("cannot listen on " + address.ToString());
}

}  // namespace

class RoomServer::Loop {
public:
    Loop(const Address& address, size_t peersPerAddress)
        : _host(Listen(address)), _peersPerAddress(std::min(peersPerAddress, MaxPeers)) {
        enet_socket_set_option(_host->socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
        enet_socket_set_option(_host->socket, ENET_SOCKOPT_SNDBUF, SocketBufferBytes);
        // ENet itself ignores handshakes beyond one more than the cap, so that half-open ones cannot fill the slots
        // either. The one more is let through to be told no at once, and its slot is free again.
        _host->duplicatePeers = _peersPerAddress + 1;
    }

    ~Loop() {
        for (size_t i = 0; i < MaxPeers; ++i) enet_peer_disconnect_now(&_host->peers[i], 0);
    }

    uint16_t Port() const { return _host->address.port; }

    void Turn() {
        // A full service visits every peer, so whatever else has arrived is taken without one.
        ENetEvent event;
        for (int found = enet_host_service(_host.get(), &event, SweepIntervalMs); found > 0;
             found = enet_host_check_events(_host.get(), &event)) {
            Handle(event);
        }
        if (_host->serviceTime - _lastSweepTime >= SweepIntervalMs) Sweep();
    }

private:
    struct Account {
        uint32_t ConnectTime = 0;
        uint32_t LastPacketTime = 0;
        int64_t Credit = MaxCredit;
    };

    void Handle(const ENetEvent& event) {
        ENetPeer& peer = *event.peer;
        const RoomHub::PeerId id = peer.incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::string packet = Transport::Take(event.packet);
            if (!Charge(_accounts[id], packet.size()) || !_hub.Receive(id, packet)) Drop(peer);
            return;
        }
        _hub.Remove(id);  // On a connection too, so that a newcomer never inherits anything with the slot.
        _accounts[id] = {_host->serviceTime, _host->serviceTime};
        if (event.type == ENET_EVENT_TYPE_CONNECT && ConnectedFrom(peer.address.host) > _peersPerAddress) {
            enet_peer_disconnect_now(&peer, 0);
        }
    }

    size_t ConnectedFrom(enet_uint32 host) const {
        return static_cast<size_t>(std::count_if(_host->peers, _host->peers + MaxPeers, [&](const ENetPeer& peer) {
            return peer.state == ENET_PEER_STATE_CONNECTED && peer.address.host == host;
        }));
    }

    bool Charge(Account& account, size_t bytes) const {
        const uint32_t elapsedMs = _host->serviceTime - std::exchange(account.LastPacketTime, _host->serviceTime);
        account.Credit = std::min(account.Credit + elapsedMs * CreditPerMs, MaxCredit);
        account.Credit -= CostPerPacket + static_cast<int64_t>(bytes);
        return account.Credit >= 0;
    }

    void Sweep() {
        _lastSweepTime = _host->serviceTime;
        for (size_t i = 0; i < MaxPeers; ++i) {
            ENetPeer& peer = _host->peers[i];
            if (peer.state != ENET_PEER_STATE_CONNECTED) continue;
            const bool isLoitering =
                !_hub.HasGreeted(peer.incomingPeerID) && _lastSweepTime - _accounts[i].ConnectTime > SilenceLimitMs;
            if (isLoitering || Transport::IsSilent(peer) || enet_list_size(&peer.outgoingCommands) > MaxBacklog) {
                Drop(peer);
            }
        }
        _hub.PublishRoomList();
    }

    void Drop(ENetPeer& peer) {
        _hub.Remove(peer.incomingPeerID);
        enet_peer_disconnect_now(&peer, 0);
    }

    Transport::Host _host;
    const size_t _peersPerAddress;
    RoomHub _hub{[this](RoomHub::PeerId id, std::string_view packet) { Transport::Send(_host->peers[id], packet); }};
    std::vector<Account> _accounts{MaxPeers};
    uint32_t _lastSweepTime = 0;
};

RoomServer::RoomServer(const Address& listenOn, size_t peersPerAddress)
    : _address(listenOn), _loop(std::make_unique<Loop>(listenOn, peersPerAddress)) {
    _address.Port = _loop->Port();
}

RoomServer::~RoomServer() = default;

void RoomServer::Run(const std::atomic<bool>& shouldStop) {
    const google::protobuf::LogSilencer silencer;  // Peers do not get to fill the log with their bad packets.
    while (!shouldStop) _loop->Turn();
}

}  // namespace Rooms
