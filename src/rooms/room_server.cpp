#include "rooms/room_server.h"

#include <algorithm>
#include <stdexcept>

#include <malloc.h>

#include "rooms/room_hub.h"
#include "rooms/transport.h"

namespace Rooms {
namespace {

constexpr size_t MaxPeers = 1024;
constexpr uint32_t SweepIntervalMs = 100;
constexpr int SocketBufferBytes = 4 << 20;

// What the server holds for one peer, counted with what ENet keeps beside each packet. In a battle of eight, the most
// that one player was sent in a second was 48 packets and 11,824 bytes, 21 KiB with the overhead, and the most ever
// held for one was 8.7 KiB. The hard bound is six seconds of that busiest second; 1,024 peers at it would hold
// 128 MiB. Above the soft bound, about two of the longest room lists, the room list waits.
constexpr size_t SoftBacklogBytes = 32 << 10;
constexpr size_t HardBacklogBytes = 128 << 10;
/// ENet walks what it holds for a peer on every pass, so small packets are bounded by their number too: five seconds
/// of that busiest second.
constexpr size_t HardBacklogPackets = 256;
// In that battle no packet waited more than 3 ms for its acknowledgement. On a slow and lossy line a packet may be
// sent three or four times, each time after twice as long, so the silence allowed grows with the peer's round trip.
// ENet itself gives up on a peer only after 5 to 30 s.
constexpr uint32_t MinWaitMs = 4000;
constexpr uint32_t MaxWaitMs = 30000;
constexpr uint32_t WaitPerResendTimeout = 8;
/// A handshake takes one round trip, and with a lost packet two or three.
constexpr uint32_t HandshakeLimitMs = 2000;
/// The allocator keeps what it has freed for the process. After peers have gone, this often it gives it back.
constexpr uint32_t TrimIntervalMs = 1000;
/// What a peer may send in one packet, and have on its way to us at once.
constexpr size_t MaxIncomingPacketBytes = 2 * MaxRequestBytes;
constexpr size_t MaxIncomingWaitingBytes = 4 * MaxRequestBytes;

Transport::Host Listen(const Address& address) {
    if (const auto resolved = Transport::Resolve(address)) {
        if (auto host = Transport::OpenHost(&*resolved, MaxPeers)) return host;
    }
    throw std::runtime_error("cannot listen on " + address.ToString());
}

bool IsHandshaking(const ENetPeer& peer) {
    return peer.state >= ENET_PEER_STATE_CONNECTING && peer.state <= ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

}  // namespace

class RoomServer::Loop {
public:
    Loop(const Address& address, size_t peersPerAddress)
        : _host(Listen(address)), _peersPerAddress(std::min(peersPerAddress, MaxPeers)) {
        enet_socket_set_option(_host->socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
        enet_socket_set_option(_host->socket, ENET_SOCKOPT_SNDBUF, SocketBufferBytes);
        // ENet itself ignores handshakes beyond one more than the cap, so that those of one address cannot fill the
        // slots either. The one more is let through to be told no at once, and its slot is free again.
        _host->duplicatePeers = _peersPerAddress + 1;
        _host->maximumPacketSize = MaxIncomingPacketBytes;
        _host->maximumWaitingData = MaxIncomingWaitingBytes;
        _host->intercept = &Transport::DropUnexpectedCommands;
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
            ForgetDropped();
        }
        if (_host->serviceTime - _lastSweepTime >= SweepIntervalMs) {
            Sweep();
            ForgetDropped();
        }
    }

private:
    struct Account {
        uint32_t ConnectTime = 0;
        uint32_t LastPacketTime = 0;
        int64_t Credit = MaxCredit;
        /// When the sweep first saw a handshake in this slot, and which one.
        std::optional<uint32_t> HandshakeSeenTime;
        enet_uint32 HandshakeId = 0;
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
        Transport::ClearProtocolBreak(peer);
        _hasLostPeers = _hasLostPeers || event.type == ENET_EVENT_TYPE_DISCONNECT;
        _accounts[id] = {_host->serviceTime, _host->serviceTime};
        _backlogs[id].Forget();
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

    /// Everything for a peer comes through here. One that does not keep up is dropped before it holds much.
    void Send(RoomHub::PeerId id, std::string_view packet) {
        ENetPeer& peer = _host->peers[id];
        if (peer.state != ENET_PEER_STATE_CONNECTED) return;  // Dropped already, in this turn.
        Transport::Backlog& backlog = _backlogs[id];
        const bool isFull =
            backlog.Bytes() + packet.size() > HardBacklogBytes || backlog.Packets() >= HardBacklogPackets;
        if (isFull || IsStalled(peer)) {
            // The hub is in the middle of something, so it forgets the peer once that is done.
            Disconnect(peer);
            _dropped.push_back(id);
            return;
        }
        backlog.Send(peer, packet);
    }

    /// Whether the peer has held something without acknowledging anything for longer than its line would ever need.
    /// One that goes on acknowledging is left to ENet, which gives up on a packet sent too often in vain.
    bool IsStalled(const ENetPeer& peer) const {
        const uint32_t resendTimeout = peer.roundTripTime + 4 * peer.roundTripTimeVariance;
        const uint32_t allowed = std::clamp(WaitPerResendTimeout * resendTimeout, MinWaitMs, MaxWaitMs);
        return _backlogs[peer.incomingPeerID].UnansweredMs(_host->serviceTime) > allowed;
    }

    void Sweep() {
        _lastSweepTime = _host->serviceTime;
        for (size_t i = 0; i < MaxPeers; ++i) {
            ENetPeer& peer = _host->peers[i];
            Account& account = _accounts[i];
            if (!IsHandshaking(peer)) {
                account.HandshakeSeenTime.reset();
            } else if (!account.HandshakeSeenTime || account.HandshakeId != peer.connectID) {
                account.HandshakeSeenTime = _lastSweepTime;
                account.HandshakeId = peer.connectID;
            } else if (_lastSweepTime - *account.HandshakeSeenTime > HandshakeLimitMs) {
                Disconnect(peer);  // Half-open: the slot goes back, and a slow client hears that it has to try again.
            }
            if (peer.state != ENET_PEER_STATE_CONNECTED) continue;
            const bool isLoitering =
                !_hub.HasGreeted(peer.incomingPeerID) && _lastSweepTime - account.ConnectTime > SilenceLimitMs;
            const bool isFaulty = isLoitering || Transport::HasBrokenProtocol(peer) || Transport::IsSilent(peer);
            if (isFaulty || IsStalled(peer)) Drop(peer);
        }
        _hub.PublishRoomList();
        if (_hasLostPeers && _lastSweepTime - _lastTrimTime >= TrimIntervalMs) {
            _hasLostPeers = false;
            _lastTrimTime = _lastSweepTime;
            malloc_trim(0);
        }
    }

    void Drop(ENetPeer& peer) {
        _hub.Remove(peer.incomingPeerID);
        Disconnect(peer);
    }

    /// Frees whatever was held for the peer, at once.
    void Disconnect(ENetPeer& peer) {
        _hasLostPeers = true;
        enet_peer_disconnect_now(&peer, 0);
    }

    /// Those that `Send` has dropped leave their rooms, which may drop more.
    void ForgetDropped() {
        while (!_dropped.empty()) {
            const RoomHub::PeerId id = _dropped.back();
            _dropped.pop_back();
            _hub.Remove(id);
        }
    }

    /// Each packet held for a peer points at its backlog, so they outlive the host.
    std::vector<Transport::Backlog> _backlogs = std::vector<Transport::Backlog>(MaxPeers);
    Transport::Host _host;
    const size_t _peersPerAddress;
    RoomHub _hub{[this](RoomHub::PeerId id, std::string_view packet) { Send(id, packet); },
                 [this](RoomHub::PeerId id) { return _backlogs[id].Bytes() > SoftBacklogBytes; }};
    std::vector<Account> _accounts{MaxPeers};
    std::vector<RoomHub::PeerId> _dropped;
    bool _hasLostPeers = false;
    uint32_t _lastTrimTime = 0;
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
