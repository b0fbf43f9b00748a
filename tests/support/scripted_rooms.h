/*
 * Stands in for a room service without any network. A test sets the public fields to say what the
 * game should see, calls Report to deliver news to the listeners, and then reads the noted
 * requests and raised events. A request changes no state by itself: after Connect, for instance,
 * IsConnected stays false until the test sets the field.
 */
#pragma once

#include <functional>

#include "core/signal.h"
#include "platform/room_service.h"

namespace QorLib {

/// A room service whose state and reports a test sets by hand. It only notes what the game asks of it.
class ScriptedRooms final : public IRoomService {
public:
    bool Connected = false;
    bool Lobby = false;
    bool Master = false;
    RoomPlayer Local;
    // The service counts as being in a room exactly while this list has someone in it.
    std::vector<RoomPlayer> Everybody;
    /// The names of the calls that ask for a change, oldest first.
    std::vector<std::string> Requests;
    // Kept apart from the requests, with the contents, in the order they were raised.
    std::vector<RoomEvent> Raised;

    /// `Report(&IRoomListener::OnEvent, event)` tells every listener at once.
    template <class Member, class... Arguments>
    void Report(Member member, const Arguments&... arguments) {
        // The signal passes this call to each connected listener, so the arguments are taken by
        // reference and reused for all of them.
        _listeners.Emit([&](IRoomListener& listener) { (listener.*member)(arguments...); });
    }

    Handle Listen(IRoomListener& listener) override {
        // The connection keeps a reference to the listener, which must therefore outlive it.
        return _listeners.Connect([&listener](const auto& tell) { tell(listener); });
    }
    // Nothing is ever queued; news reaches the listeners at once through Report.
    void Dispatch() override {}

    void SetLocalPlayer(const std::string& nickName, const MapData& properties) override {
        // The id that the test has set is kept while name and properties are replaced. The call is
        // not noted as a request.
        Local = {Local.Id, nickName, properties};
    }
    void Connect() override { Requests.emplace_back("Connect"); }
    void Disconnect() override { Requests.emplace_back("Disconnect"); }
    bool IsConnected() const override { return Connected; }

    void JoinLobby() override { Requests.emplace_back("JoinLobby"); }
    void LeaveLobby() override { Requests.emplace_back("LeaveLobby"); }
    bool InLobby() const override { return Lobby; }

    void JoinRandomRoom() override { Requests.emplace_back("JoinRandomRoom"); }
    void CreateRoom(const std::string&, int) override { Requests.emplace_back("CreateRoom"); }
    void LeaveRoom() override { Requests.emplace_back("LeaveRoom"); }
    bool InRoom() const override { return !Everybody.empty(); }
    const RoomInfo& CurrentRoom() const override { return _room; }
    // The note tells whether the room was opened or closed; the second flag leaves no trace.
    void SetRoomFlags(bool isOpen, bool) override { Requests.emplace_back(isOpen ? "OpenRoom" : "CloseRoom"); }

    const RoomPlayer& LocalPlayer() const override { return Local; }
    const std::vector<RoomPlayer>& Players() const override { return Everybody; }
    bool IsMasterClient() const override { return Master; }

    void RaiseEvent(uint8_t code, const MapData& content) override {
        // The event is stamped with the local id and master flag as they stand now, so later
        // changes to them do not alter it.
        Raised.push_back({code, Local.Id, Master, content});
    }
    void SendOutgoing() override { Requests.emplace_back("SendOutgoing"); }

private:
    Signal<const std::function<void(IRoomListener&)>&> _listeners;
    RoomInfo _room;
};

}  // namespace QorLib
