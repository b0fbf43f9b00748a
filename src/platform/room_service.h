#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/handle.h"
#include "core/map_data.h"

namespace QorLib {

enum class DisconnectCause { ClientRequest, ConnectFailed, ConnectionLost };

struct RoomPlayer {
    int Id = 0;  ///< Given by the server, rising in the order of joining.
    std::string NickName;
    MapData Properties;
};

struct RoomInfo {
    std::string Name;
    int PlayerCount = 0;
    int MaxPlayers = 0;
    bool IsOpen = true;
    bool IsVisible = true;
};

struct RoomEvent {
    uint8_t Code = 0;
    int SenderId = 0;           ///< Stamped by the server.
    bool IsFromMaster = false;  ///< Whether the sender was the master when the server passed the event on.
    MapData Content;
};

/// What the room service reports, always from within `Dispatch`. Its queries already show the change.
class IRoomListener {
public:
    virtual ~IRoomListener() = default;

    virtual void OnConnected() {}
    /// Ready for the lobby: after connecting, and again after leaving a room.
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause) {}
    virtual void OnJoinedLobby() {}
    /// Only after `LeaveLobby`, not on joining a room.
    virtual void OnLeftLobby() {}
    virtual void OnRoomListUpdate(const std::vector<RoomInfo>&) {}
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(const std::string& /*reason*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRandomFailed(const std::string& /*reason*/) {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const RoomPlayer&) {}
    virtual void OnPlayerLeftRoom(const RoomPlayer&) {}
    virtual void OnRoomPropertiesUpdate(const RoomInfo&) {}
    virtual void OnPlayerPropertiesUpdate(const RoomPlayer&) {}
    virtual void OnMasterClientSwitched(const RoomPlayer&) {}
    virtual void OnEvent(const RoomEvent&) {}
};

/// Rooms in which players on different devices exchange events. No call blocks; results go to the listeners.
class IRoomService {
public:
    virtual ~IRoomService() = default;

    /// A listener added during a report does not get that report.
    virtual Handle Listen(IRoomListener& listener) = 0;
    /// Takes in what has arrived and reports it. Once a frame.
    virtual void Dispatch() = 0;

    virtual void SetLocalPlayer(const std::string& nickName, const MapData& properties) = 0;
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;

    virtual void JoinLobby() = 0;
    virtual void LeaveLobby() = 0;
    virtual bool InLobby() const = 0;

    virtual void JoinRandomRoom() = 0;
    /// Creates the room and joins it.
    virtual void CreateRoom(const std::string& name, int maxPlayers) = 0;
    virtual void LeaveRoom() = 0;
    virtual bool InRoom() const = 0;
    virtual const RoomInfo& CurrentRoom() const = 0;
    /// Only the master may.
    virtual void SetRoomFlags(bool isOpen, bool isVisible) = 0;

    virtual const RoomPlayer& LocalPlayer() const = 0;
    /// Everybody in the room, the local player too, in the same order on every device. Empty outside a room.
    virtual const std::vector<RoomPlayer>& Players() const = 0;
    virtual bool IsMasterClient() const = 0;

    /// Queues an event for the other players, who get it reliably and in order.
    virtual void RaiseEvent(uint8_t code, const MapData& content) = 0;
    virtual void SendOutgoing() = 0;
};

}  // namespace QorLib
