/*
 * Keeps a local picture of the connection, lobby and room, and changes it as the server's reports
 * come in. Calls of the game become requests on the link, while `Dispatch` takes packets off it,
 * applies them one at a time and tells the listeners. Most state changes only when a report
 * confirms them, not when the request is sent. Raised events are gathered into one request, which
 * goes out before any other request, so the server sees everything in the order of the calls. The
 * link lives from `Connect` until a `Dispatch` has handled its end.
 */
#include "rooms/room_client.h"

#include <algorithm>
#include <deque>

#include "core/signal.h"
#include "rooms/names.h"
#include "rooms/server_link.h"
#include "rooms/wire_format.h"

namespace Rooms {
namespace {

using namespace QorLib;

class RoomClient final : public IRoomService {
public:
    explicit RoomClient(OpenLink openLink) : _openLink(std::move(openLink)) {}

    Handle Listen(IRoomListener& listener) override {
        // The signal carries a function to run on a listener, so one signal serves every kind of
        // callback.
        return _listeners.Connect([&listener](const Notice& notice) { notice(listener); });
    }
    void Dispatch() override;

    void SetLocalPlayer(const std::string& nickName, const MapData& properties) override;
    void Connect() override;
    void Disconnect() override;
    bool IsConnected() const override { return _isConnected; }

    void JoinLobby() override { Ask(&Wire::Request::mutable_join_lobby); }
    void LeaveLobby() override { Ask(&Wire::Request::mutable_leave_lobby); }
    bool InLobby() const override { return _inLobby; }

    void JoinRandomRoom() override { Ask(&Wire::Request::mutable_join_random_room); }
    void CreateRoom(const std::string& name, int maxPlayers) override;
    void LeaveRoom() override { Ask(&Wire::Request::mutable_leave_room); }
    bool InRoom() const override { return !_players.empty(); }
    const RoomInfo& CurrentRoom() const override { return _room; }
    void SetRoomFlags(bool isOpen, bool isVisible) override;

    const RoomPlayer& LocalPlayer() const override { return _localPlayer; }
    const std::vector<RoomPlayer>& Players() const override { return _players; }
    bool IsMasterClient() const override { return IsMaster(_localPlayer.Id); }

    void RaiseEvent(uint8_t code, const MapData& content) override;
    void SendOutgoing() override;

private:
    using Notice = std::function<void(IRoomListener&)>;

    // Wraps the callback and its arguments in a `Notice`. The arguments are captured by reference,
    // which holds because they outlive the `Emit` call.
    template <class... Parameters, class... Arguments>
    void Tell(void (IRoomListener::*callback)(Parameters...), const Arguments&... arguments) {
        _listeners.Emit([&](IRoomListener& listener) { (listener.*callback)(arguments...); });
    }

    /// Sends a request, behind the events that were raised before it.
    template <class Body>
    void Ask(Body* (Wire::Request::*kind)(), Body body = {}) {
        // Without a link the request is dropped, not kept for a later connection.
        if (!_link) return;
        SendOutgoing();
        Wire::Request request;
        *(request.*kind)() = std::move(body);
        _link->Send(request.SerializeAsString());
    }

    // The master is the player at the front of the list, so mastership passes on by itself when
    // the front one is erased.
    bool IsMaster(int playerId) const { return InRoom() && _players.front().Id == playerId; }
    void Apply(const Wire::Report& report);
    void OnRoomList(const Wire::Report::RoomList& list);
    void OnJoined(const Wire::Report::Joined& joined);
    void OnPlayerEntered(const RoomPlayer& player);
    void OnPlayerLeft(int playerId);
    void OnPlayerChanged(const RoomPlayer& player);
    void OnLinkEnded();
    void ForgetRoom();

    const OpenLink _openLink;
    // Null while there is no connection. A closing link stays here until `OnLinkEnded`, and until
    // then `Connect` does nothing.
    std::unique_ptr<IServerLink> _link;
    Signal<const Notice&> _listeners;
    // Each is taken off before it is reported, so an error in a listener loses nothing behind it.
    std::deque<std::string> _reports;
    // Events unpacked from a report and not yet told. They are emptied before the next report is
    // applied.
    std::deque<RoomEvent> _events;
    // The request in which raised events gather until `SendOutgoing`.
    Wire::Request _raised;
    // The estimated size of `_raised`; zero means that there is nothing to send.
    size_t _raisedBytes = 0;

    bool _isConnected = false;
    // Set when this side closes the link over a refused hello, so that `OnLinkEnded` does not take
    // it for the player's own wish.
    bool _wasRefused = false;
    bool _inLobby = false;
    RoomPlayer _localPlayer;
    RoomInfo _room;
    // In the server's order, the master first. An empty list is what being outside a room means.
    std::vector<RoomPlayer> _players;
};

void RoomClient::Dispatch() {
    if (!_link) return;
    // Asked before the packets are taken, so that what arrived ahead of the end is still handled
    // before `OnLinkEnded` runs.
    const bool hasEnded = _link->HasEnded();
    for (std::string& packet : _link->TakeReceived()) _reports.push_back(std::move(packet));

    // Checked anew after each report, since a listener may call `Disconnect`; the rest is then
    // left untold. Events go before reports, so a player's events are told before a later report
    // can remove that player.
    while (!_link->IsClosing() && !(_events.empty() && _reports.empty())) {
        if (!_events.empty()) {
            const RoomEvent event = std::move(_events.front());
            _events.pop_front();
            Tell(&IRoomListener::OnEvent, event);
        } else {
            Wire::Report report;
            const bool isWellFormed = report.ParseFromString(_reports.front());
            // Taken off even when it cannot be parsed, or the loop would meet the same packet
            // forever.
            _reports.pop_front();
            if (isWellFormed) Apply(report);
        }
    }
    if (hasEnded) OnLinkEnded();
}

void RoomClient::SetLocalPlayer(const std::string& nickName, const MapData& properties) {
    _localPlayer.NickName = nickName;
    _localPlayer.Properties = properties;
    // Without a link this sends nothing, and the next `Connect` passes the stored player on with
    // its hello. The entry in `_players` changes only when the server reports it.
    Ask(&Wire::Request::mutable_set_player, ToWire(_localPlayer));
}

void RoomClient::Connect() {
    if (_link) return;
    _link = _openLink();
    Wire::Request::Hello hello;
    hello.set_version(ProtocolVersion);
    *hello.mutable_player() = ToWire(_localPlayer);
    // The hello is the first thing on a new link: no events can be waiting, because they are
    // counted only inside a room.
    Ask(&Wire::Request::mutable_hello, std::move(hello));
}

void RoomClient::Disconnect() {
    if (!_link) return;
    // Events raised before the call still go out ahead of the close. The link is kept, and the
    // listeners hear of the end from a later `Dispatch`.
    SendOutgoing();
    _link->Close();
}

void RoomClient::CreateRoom(const std::string& name, int maxPlayers) {
    Wire::Room room;
    room.set_name(name);
    room.set_max_players(maxPlayers);
    Ask(&Wire::Request::mutable_create_room, std::move(room));
}

void RoomClient::SetRoomFlags(bool isOpen, bool isVisible) {
    Wire::Room flags;
    flags.set_is_open(isOpen);
    flags.set_is_visible(isVisible);
    Ask(&Wire::Request::mutable_set_room_flags, std::move(flags));
}

void RoomClient::RaiseEvent(uint8_t code, const MapData& content) {
    if (!InRoom()) return;
    Wire::Events::Event event;
    event.set_code(code);
    *event.mutable_content() = ToWire(content);

    // An allowance for what the request adds around each event, so that the sum does not fall
    // short of the serialized size.
    constexpr size_t FramingBytes = 8;
    const size_t bytes = event.ByteSizeLong() + FramingBytes;
    // Sends the gathered events first if this one would pass the limit. With 16000 bytes waiting,
    // an event counted as 508 would make 16508, above 16384, so it starts a new request.
    if (_raisedBytes + bytes > MaxRequestBytes) SendOutgoing();
    *_raised.mutable_raise()->add_events() = std::move(event);
    _raisedBytes += bytes;
}

void RoomClient::SendOutgoing() {
    // The link cannot be null when bytes are waiting: they are counted only in a room, and
    // `OnLinkEnded` forgets the room along with the link.
    if (std::exchange(_raisedBytes, 0) > 0) _link->Send(_raised.SerializeAsString());
    _raised.Clear();
}

void RoomClient::Apply(const Wire::Report& report) {
    switch (report.kind_case()) {
        case Wire::Report::kWelcome:
            _isConnected = true;
            Tell(&IRoomListener::OnConnected);
            return Tell(&IRoomListener::OnConnectedToMaster);
        case Wire::Report::kJoinedLobby: _inLobby = true; return Tell(&IRoomListener::OnJoinedLobby);
        case Wire::Report::kLeftLobby: _inLobby = false; return Tell(&IRoomListener::OnLeftLobby);
        case Wire::Report::kRoomList: return OnRoomList(report.room_list());
        case Wire::Report::kJoinedRoom: return OnJoined(report.joined_room());
        case Wire::Report::kCreateRoomFailed:
            return Tell(&IRoomListener::OnCreateRoomFailed, report.create_room_failed());
        case Wire::Report::kJoinRandomFailed:
            return Tell(&IRoomListener::OnJoinRandomFailed, report.join_random_failed());
        case Wire::Report::kLeftRoom:
            // Has to come before the callbacks, so that a listener asking `InRoom` or raising an
            // event finds the room gone.
            ForgetRoom();
            Tell(&IRoomListener::OnLeftRoom);
            return Tell(&IRoomListener::OnConnectedToMaster);
        case Wire::Report::kPlayerEntered: return OnPlayerEntered(FromWire(report.player_entered()));
        case Wire::Report::kPlayerLeft: return OnPlayerLeft(report.player_left());
        case Wire::Report::kPlayerChanged: return OnPlayerChanged(FromWire(report.player_changed()));
        case Wire::Report::kRoomChanged:
            _room = FromWire(report.room_changed());
            return Tell(&IRoomListener::OnRoomPropertiesUpdate, _room);
        case Wire::Report::kPlayerRefused:
            // A refused hello leaves the server waiting for another, which would never come.
            if (!_isConnected) {
                // Closing here makes `IsClosing` true, as `Disconnect` does; the flag tells the
                // two apart. Once connected, a refusal changes nothing.
                _wasRefused = true;
                _link->Close();
            }
            return;
        case Wire::Report::kEvents:
            // Reports come in the server's order, so the master now is the master when these were passed on.
            for (const auto& event : report.events().events()) {
                const int sender = report.events().sender_id();
                // The code is wider on the wire than in a `RoomEvent`. Cut to eight bits, 256
                // would pass for 0, so such an event is skipped.
                if (event.code() > UINT8_MAX) continue;
                _events.push_back(
                    {static_cast<uint8_t>(event.code()), sender, IsMaster(sender), FromWire(event.content())});
            }
            return;
        case Wire::Report::KIND_NOT_SET: return;
    }
}

void RoomClient::OnRoomList(const Wire::Report::RoomList& list) {
    std::vector<RoomInfo> rooms;
    for (const Wire::Room& room : list.rooms()) {
        // An unfit name costs only its own room; the others are still listed.
        if (IsFitRoomName(room.name())) rooms.push_back(FromWire(room));
    }
    Tell(&IRoomListener::OnRoomListUpdate, rooms);
}

void RoomClient::OnJoined(const Wire::Report::Joined& joined) {
    // An empty list would leave no last player to read below, and would count as being outside a
    // room.
    if (joined.players().empty() || joined.players_size() > MaxPlayersPerRoom) return;
    // Must come before the new values are stored, because it clears the players, the room and the
    // local id.
    ForgetRoom();
    _inLobby = false;
    _room = FromWire(joined.room());
    for (const Wire::Player& player : joined.players()) _players.push_back(FromWire(player));
    // The newcomer is last in the list. With the ids 3, 5 and 9 this device is player 9 and player
    // 3 is the master.
    _localPlayer.Id = _players.back().Id;
    if (joined.was_created()) Tell(&IRoomListener::OnCreatedRoom);
    Tell(&IRoomListener::OnJoinedRoom);
}

void RoomClient::OnPlayerEntered(const RoomPlayer& player) {
    if (!InRoom() || _players.size() >= MaxPlayersPerRoom) return;
    _players.push_back(player);
    _room.PlayerCount = static_cast<int>(_players.size());
    Tell(&IRoomListener::OnPlayerEnteredRoom, player);
}

void RoomClient::OnPlayerLeft(int playerId) {
    const auto found = std::ranges::find(_players, playerId, &RoomPlayer::Id);
    // The local player is never removed here; leaving arrives as a report of its own. So somebody
    // remains after the erase, and `front` below is valid.
    if (found == _players.end() || playerId == _localPlayer.Id) return;
    // Asked before the erase, after which the next player is already in front. If 3 leaves 3, 5
    // and 9, the switch is reported with player 5.
    const bool wasMaster = IsMaster(playerId);
    // Moved out so that listeners can still read the player once the entry is gone.
    const RoomPlayer leaver = std::move(*found);
    _players.erase(found);
    _room.PlayerCount = static_cast<int>(_players.size());
    Tell(&IRoomListener::OnPlayerLeftRoom, leaver);
    if (wasMaster) Tell(&IRoomListener::OnMasterClientSwitched, _players.front());
}

void RoomClient::OnPlayerChanged(const RoomPlayer& player) {
    const auto found = std::ranges::find(_players, player.Id, &RoomPlayer::Id);
    if (found == _players.end()) return;
    *found = player;
    Tell(&IRoomListener::OnPlayerPropertiesUpdate, player);
}

void RoomClient::OnLinkEnded() {
    auto cause = _isConnected ? DisconnectCause::ConnectionLost : DisconnectCause::ConnectFailed;
    // A link closed on this side counts as the client's request unless the hello was refused,
    // which stays `ConnectFailed`. The exchange also clears the flag for the next attempt.
    if (_link->IsClosing() && !std::exchange(_wasRefused, false)) cause = DisconnectCause::ClientRequest;
    // Everything is reset before the listeners are told, so that one may call `Connect` from
    // `OnDisconnected`. With the old link still in place that call would return at once.
    _link.reset();
    // Reports left over from this link must not be applied to the next one.
    _reports.clear();
    _isConnected = _inLobby = false;
    ForgetRoom();
    Tell(&IRoomListener::OnDisconnected, cause);
}

void RoomClient::ForgetRoom() {
    _players.clear();
    _room = {};
    _localPlayer.Id = 0;
    // Events not yet told or not yet sent belong to the room just left and must not reach the next
    // one. The player's name and properties are kept.
    _events.clear();
    _raised.Clear();
    _raisedBytes = 0;
}

}  // namespace

std::unique_ptr<IRoomService> MakeRoomClient(Address server) {
    // The address is held by the function, so each `Connect` can open a fresh link to it.
    return MakeRoomClient([server = std::move(server)] { return std::make_unique<ServerLink>(server); });
}

// Opens nothing yet: the function is first called by `Connect`, and once more for each connection
// after that.
std::unique_ptr<IRoomService> MakeRoomClient(OpenLink openLink) {
    return std::make_unique<RoomClient>(std::move(openLink));
}

}  // namespace Rooms
