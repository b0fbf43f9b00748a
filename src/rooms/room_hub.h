#pragma once

#include <functional>
#include <list>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rooms/rooms.pb.h"

namespace Rooms {

/// The lobby and the rooms of one server: all of its rules and none of its sockets.
class RoomHub {
public:
    using PeerId = int;
    using SendFunction = std::function<void(PeerId, std::string_view packet)>;
    /// Whether a peer has so much waiting already that what can wait should.
    using BusyFunction = std::function<bool(PeerId)>;

    explicit RoomHub(
        SendFunction send, BusyFunction isBusy = [](PeerId) { return false; })
        : _send(std::move(send)), _isBusy(std::move(isBusy)) {}

    /// False when the packet breaks the protocol, and the peer is to be dropped. A request that merely comes at the
    /// wrong moment, as it can when it crosses a report, is ignored.
    [[nodiscard]] bool Receive(PeerId peer, std::string_view packet);
    void Remove(PeerId peer);
    bool HasGreeted(PeerId peer) const { return _members.contains(peer); }

    /// Sends the room list to the lobby if it has changed, and to whoever it was held back from. Called ten times a
    /// second rather than at every change, to keep that traffic small.
    void PublishRoomList();

private:
    struct Room;

    struct Member {
        PeerId Peer = 0;
        Wire::Player Player;
        bool InLobby = false;
        bool IsOwedRoomList = false;  ///< The latest list was held back, as it had too much waiting.
        Room* CurrentRoom = nullptr;
    };

    struct Room {
        Wire::Room Info;
        std::vector<Member*> Members;  ///< In the order of joining; the first is the master.
        int LastPlayerId = 0;
    };

    bool Greet(PeerId peer, const Wire::Request& request);
    bool Handle(Member& member, Wire::Request& request);
    bool SetPlayer(Member& member, const Wire::Player& player);
    /// Tells the member so when the player's name is not fit to be shown to the others.
    bool RefusesName(const Member& member, const Wire::Player& player);
    void JoinLobby(Member& member);
    void LeaveLobby(Member& member);
    void JoinRandomRoom(Member& member);
    void CreateRoom(Member& member, const Wire::Room& wanted);
    void Enter(Member& member, Room& room);
    void Leave(Member& member);
    void SetRoomFlags(const Member& member, const Wire::Room& flags);
    bool Relay(const Member& member, Wire::Events& events);

    Wire::Report RoomList() const;
    void Tell(const Member& member, const Wire::Report& report);
    void TellRoom(const Room& room, const Wire::Report& report, const Member* except = nullptr);

    SendFunction _send;
    BusyFunction _isBusy;
    std::unordered_map<PeerId, Member> _members;
    std::list<Room> _rooms;
    bool _hasRoomListChanged = false;
    std::minstd_rand _dice;
};

}  // namespace Rooms
