/*
 * Stands in for a room service by accepting each call and never reaching a connected state.
 * `Connect` only notes the attempt, and the next `Dispatch` reports its failure to the listeners,
 * so they hear of it in the same way as from a real service. Lobby, room and event calls do
 * nothing, and the queries answer with empty values.
 */
#pragma once

#include <utility>

#include "core/signal.h"
#include "platform/room_service.h"

namespace QorLib {

/// The room service of a device that has no server to talk to: every attempt to connect fails.
class OfflineRoomService final : public IRoomService {
public:
    // The listener is held by reference, so it must outlive its connection to the signal.
    Handle Listen(IRoomListener& listener) override {
        return _connectFailed.Connect([&listener] { listener.OnDisconnected(DisconnectCause::ConnectFailed); });
    }
    void Dispatch() override {
        // The flag is cleared before the report, so a listener may call `Connect` again from
        // within it and gets the next failure at the next `Dispatch`. Several calls before one
        // `Dispatch` give one report.
        if (std::exchange(_isConnecting, false)) _connectFailed.Emit();
    }

    void SetLocalPlayer(const std::string& nickName, const MapData& properties) override {
        _localPlayer = {0, nickName, properties};
    }
    void Connect() override { _isConnecting = true; }
    // Takes back an attempt that has not been reported yet; nobody is told.
    void Disconnect() override { _isConnecting = false; }
    bool IsConnected() const override { return false; }

    void JoinLobby() override {}
    void LeaveLobby() override {}
    bool InLobby() const override { return false; }

    void JoinRandomRoom() override {}
    void CreateRoom(const std::string&, int) override {}
    void LeaveRoom() override {}
    bool InRoom() const override { return false; }
    const RoomInfo& CurrentRoom() const override { return _noRoom; }
    void SetRoomFlags(bool, bool) override {}

    const RoomPlayer& LocalPlayer() const override { return _localPlayer; }
    const std::vector<RoomPlayer>& Players() const override { return _noPlayers; }
    bool IsMasterClient() const override { return false; }

    void RaiseEvent(uint8_t, const MapData&) override {}
    void SendOutgoing() override {}

private:
    Signal<> _connectFailed;
    bool _isConnecting = false;
    RoomPlayer _localPlayer;
    RoomInfo _noRoom;
    std::vector<RoomPlayer> _noPlayers;
};

}  // namespace QorLib
