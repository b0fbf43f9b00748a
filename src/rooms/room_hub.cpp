/*
 * Turns each peer's packet into changes to members and rooms, and those changes into reports for
 * the peers concerned. A packet is parsed, then goes to the greeting or, once the peer is a
 * member, to the handler for its kind. Members and rooms point at each other, so entering and
 * leaving update both sides together. Most reports go out at once through the send callback, while
 * changes to the room list only set a flag that the next publishing reads. That callback must not
 * call `Remove` itself, because it runs inside loops over the members.
 */
#include "rooms/room_hub.h"

#include <algorithm>
#include <optional>

#include <google/protobuf/io/coded_stream.h>

#include "rooms/names.h"
#include "rooms/protocol.h"

namespace Rooms {
namespace {

constexpr size_t MaxPlayerBytes = 1024;
constexpr int MaxListedRooms = 200;
// The other players have to read what is passed on. A report is nested deeper than the request it came from, so the
// parser's own limit would let in what is beyond theirs; and a very long table would slow their frames.
constexpr int MaxNesting = 24;
constexpr int MaxTableEntries = 64;

// Refuses a packet over the size limit before parsing, which also keeps the cast to int in range.
// The nesting limit has to be set first, as it acts during the parse. The last check refuses input
// where the parser stopped early at a stray end tag.
bool Parse(std::string_view packet, Wire::Request& request) {
    if (packet.size() > MaxRequestBytes) return false;
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(packet.data()),
                                                 static_cast<int>(packet.size()));
    input.SetRecursionLimit(MaxNesting);
    return request.ParseFromCodedStream(&input) && input.ConsumedEntireMessage();
}

// The limit holds for each table on its own, nested ones included: 64 entries pass and 65 fail, at
// whatever depth. The recursion is bounded because the parse has already limited the nesting.
bool IsModest(const Wire::Table& table) {
    return table.entries_size() <= MaxTableEntries && std::ranges::all_of(table.entries(), [](const auto& entry) {
               return !entry.has_table() || IsModest(entry.table());
           });
}

bool IsModest(const Wire::Player& player) {
    return player.ByteSizeLong() <= MaxPlayerBytes && IsModest(player.properties());
}

}  // namespace

bool RoomHub::Receive(PeerId peer, std::string_view packet) {
    Wire::Request request;
    if (!Parse(packet, request)) return false;
    const auto member = _members.find(peer);
    return member == _members.end() ? Greet(peer, request) : Handle(member->second, request);
}

void RoomHub::Remove(PeerId peer) {
    const auto member = _members.find(peer);
    if (member == _members.end()) return;
    // Leaving comes first, as the room still holds a pointer to this member, which the erase would
    // leave dangling.
    Leave(member->second);
    _members.erase(member);
}

bool RoomHub::Greet(PeerId peer, const Wire::Request& request) {
    Member member{.Peer = peer};
    if (request.hello().version() != ProtocolVersion || !SetPlayer(member, request.hello().player())) return false;
    // A fit nickname is never empty, so this one was refused. Not greeted, it may say hello again.
    if (member.Player.nick_name().empty()) return true;
    Wire::Report report;
    report.mutable_welcome();
    Tell(member, report);
    // Stored only now, so a refused hello leaves no member behind. Rooms keep pointers to the
    // stored member, which stay valid because an unordered_map does not move its elements when it
    // grows.
    _members.emplace(peer, std::move(member));
    return true;
}

bool RoomHub::Handle(Member& member, Wire::Request& request) {
    switch (request.kind_case()) {
        case Wire::Request::kSetPlayer: return SetPlayer(member, request.set_player());
        case Wire::Request::kJoinLobby: JoinLobby(member); break;
        case Wire::Request::kLeaveLobby: LeaveLobby(member); break;
        case Wire::Request::kJoinRandomRoom: JoinRandomRoom(member); break;
        case Wire::Request::kCreateRoom: CreateRoom(member, request.create_room()); break;
        case Wire::Request::kSetRoomFlags: SetRoomFlags(member, request.set_room_flags()); break;
        // Passed on as mutable, since `Relay` takes the events out of the request instead of
        // copying them.
        case Wire::Request::kRaise: return Relay(member, *request.mutable_raise());
        case Wire::Request::kLeaveRoom:
            if (member.CurrentRoom) {
                // Leaves before telling, so the others hear that the player left and this member
                // gets only its own confirmation.
                Leave(member);
                Wire::Report report;
                report.mutable_left_room();
                Tell(member, report);
            }
            break;
        // Also reached by a second hello from a member and by a request with no kind set; both
        // count as breaking the protocol.
        default: return false;
    }
    return true;
}

bool RoomHub::SetPlayer(Member& member, const Wire::Player& player) {
    if (!IsModest(player)) return false;
    if (RefusesName(member, player)) return true;  // It keeps the player it had.
    // Only the nickname and properties are taken over. The id stays the one `Enter` gave, whatever
    // the peer wrote in its own.
    member.Player.set_nick_name(player.nick_name());
    *member.Player.mutable_properties() = player.properties();
    if (member.CurrentRoom) {
        Wire::Report report;
        *report.mutable_player_changed() = member.Player;
        TellRoom(*member.CurrentRoom, report);
    }
    return true;
}

bool RoomHub::RefusesName(const Member& member, const Wire::Player& player) {
    if (IsFitNickname(player.nick_name())) return false;
    Wire::Report report;
    report.set_player_refused("the nickname is empty, too long or unprintable");
    Tell(member, report);
    return true;
}

void RoomHub::JoinLobby(Member& member) {
    // The order matters: a member in a room returns before the exchange, so its lobby flag stays
    // false.
    if (member.CurrentRoom || std::exchange(member.InLobby, true)) return;
    Wire::Report report;
    report.mutable_joined_lobby();
    Tell(member, report);
    // Sent at once, as the next publishing reaches this member only if the list changes or one is
    // owed.
    Tell(member, RoomList());
}

void RoomHub::LeaveLobby(Member& member) {
    if (!std::exchange(member.InLobby, false)) return;
    Wire::Report report;
    report.mutable_left_lobby();
    Tell(member, report);
}

void RoomHub::JoinRandomRoom(Member& member) {
    if (member.CurrentRoom) return;
    std::vector<Room*> candidates;
    for (Room& room : _rooms) {
        const Wire::Room& info = room.Info;
        if (info.is_open() && info.is_visible() && info.player_count() < info.max_players())
            candidates.push_back(&room);
    }
    // With three candidates, a draw of 7 gives 7 % 3 = 1, the second of them.
    if (!candidates.empty()) return Enter(member, *candidates[_dice() % candidates.size()]);
    Wire::Report report;
    report.set_join_random_failed("no room is open");
    Tell(member, report);
}

void RoomHub::CreateRoom(Member& member, const Wire::Room& wanted) {
    if (member.CurrentRoom) return;
    const std::string& name = wanted.name();
    Wire::Report refusal;
    if (!IsFitRoomName(name)) {
        // Names are compared with hidden and closed rooms too, so a refusal can concern a room
        // that is not in the list.
        refusal.set_create_room_failed("the name is empty, too long or unprintable");
    } else if (std::ranges::any_of(_rooms, [&](const Room& room) { return room.Info.name() == name; })) {
        refusal.set_create_room_failed("the name is taken");
    }
    if (refusal.has_create_room_failed()) return Tell(member, refusal);

    Room& room = _rooms.emplace_back();
    room.Info.set_name(name);
    // A wish for 0 or fewer places becomes 1, so the creator always fits.
    room.Info.set_max_players(std::clamp(wanted.max_players(), 1, MaxPlayersPerRoom));
    room.Info.set_is_open(true);
    room.Info.set_is_visible(true);
    Enter(member, room);
}

void RoomHub::Enter(Member& member, Room& room) {
    member.InLobby = false;
    member.CurrentRoom = &room;
    // Ids count up from 1 and are not reused while the room lives: if player 2 leaves, the next to
    // enter is 3 or higher.
    member.Player.set_id(++room.LastPlayerId);
    room.Members.push_back(&member);
    room.Info.set_player_count(static_cast<int>(room.Members.size()));
    _hasRoomListChanged = true;

    Wire::Report report;
    *report.mutable_player_entered() = member.Player;
    TellRoom(room, report, &member);

    Wire::Report::Joined& joined = *report.mutable_joined_room();
    *joined.mutable_room() = room.Info;
    for (const Member* present : room.Members) *joined.add_players() = present->Player;
    // Being alone means having created the room, because `Leave` removes a room as soon as it is
    // empty.
    joined.set_was_created(room.Members.size() == 1);
    Tell(member, report);
}

void RoomHub::Leave(Member& member) {
    Room* room = std::exchange(member.CurrentRoom, nullptr);
    if (!room) return;
    std::erase(room->Members, &member);
    room->Info.set_player_count(static_cast<int>(room->Members.size()));
    _hasRoomListChanged = true;

    Wire::Report report;
    report.set_player_left(member.Player.id());
    TellRoom(*room, report);
    // Comes last, as it may destroy the room that the report was just sent to. If the master left,
    // the next in order of joining is now first and takes over.
    _rooms.remove_if([](const Room& candidate) { return candidate.Members.empty(); });
}

void RoomHub::SetRoomFlags(const Member& member, const Wire::Room& flags) {
    Room* room = member.CurrentRoom;
    // Requests from anyone but the master are ignored without an answer. The list cannot be empty
    // here, since it holds this member.
    if (!room || room->Members.front() != &member) return;
    room->Info.set_is_open(flags.is_open());
    room->Info.set_is_visible(flags.is_visible());
    _hasRoomListChanged = true;

    Wire::Report report;
    *report.mutable_room_changed() = room->Info;
    TellRoom(*room, report);
}

bool RoomHub::Relay(const Member& member, Wire::Events& events) {
    if (!std::ranges::all_of(events.events(), [](const auto& event) { return IsModest(event.content()); }))
        return false;
    if (!member.CurrentRoom) return true;
    // Overwrites whatever sender the peer wrote, so it cannot pose as another player.
    events.set_sender_id(member.Player.id());
    Wire::Report report;
    report.mutable_events()->Swap(&events);
    TellRoom(*member.CurrentRoom, report, &member);
    return true;
}

void RoomHub::PublishRoomList() {
    const bool hasChanged = std::exchange(_hasRoomListChanged, false);
    std::optional<std::string> packet;
    for (auto& [peer, member] : _members) {
        // A list held back at one call is still owed at the next, even if nothing has changed
        // since.
        if (!member.InLobby || !(hasChanged || member.IsOwedRoomList)) continue;
        // The list is the one thing that may wait: the next one says all that this one would have.
        member.IsOwedRoomList = _isBusy(peer);
        if (member.IsOwedRoomList) continue;
        // Serialized at most once per call, and not at all when nobody is due a list.
        if (!packet) packet = RoomList().SerializeAsString();
        _send(peer, *packet);
    }
}

Wire::Report RoomHub::RoomList() const {
    Wire::Report report;
    Wire::Report::RoomList& list = *report.mutable_room_list();
    for (const Room& room : _rooms) {
        if (room.Info.is_visible() && list.rooms_size() < MaxListedRooms) *list.add_rooms() = room.Info;
    }
    return report;
}

void RoomHub::Tell(const Member& member, const Wire::Report& report) { _send(member.Peer, report.SerializeAsString()); }

void RoomHub::TellRoom(const Room& room, const Wire::Report& report, const Member* except) {
    const std::string packet = report.SerializeAsString();
    for (const Member* member : room.Members) {
        if (member != except) _send(member->Peer, packet);
    }
}

}  // namespace Rooms
