#pragma once

#include "core/singleton.h"
#include "data/game_namespace.h"
#include "framework/post_office.h"
#include "platform/room_service.h"
#include "shell/room_roster.h"

namespace Game {

/// The bridge between the message bus and the room. What is posted on the relay topic becomes an event for the other
/// players; their events are posted to the topic that they name.
class RemotePostClient final : public PostClient, public Singleton<RemotePostClient>, private IRoomListener {
public:
    static constexpr uint8_t SyncEventCode = 69;
    // An event's two entries: the kind of the message, and its payload.
    static constexpr std::string_view RemoteDataType = "RDT_";
    static constexpr std::string_view RemoteData = "RD_";

    RemotePostClient();

    /// Puts the waiting messages on the wire.
    void FlushQueuedRemoteData();

    /// Messages count only from the players whom the roster authorises.
    void SetRoster(RoomRoster roster) { _roster = std::move(roster); }

    /// Raises an error: the bridge's receiver is its own.
    void SetReceivePostFunction(ReceiveFunction) override;

private:
    void Relay(const PostPackage& package);
    void OnEvent(const RoomEvent& event) override;
    void OnDispose() override;

    IRoomService& _rooms;
    RoomRoster _roster;
    bool _isOutgoingDataQueued = false;
};

}  // namespace Game
