// Any packets from a dozen peers, as the room server receives them. Whatever one peer sends, the others must be able
// to read all that they are told, and it must make sense.

#include <map>
#include <set>

#include "fuzz.h"
#include "rooms/protocol.h"
#include "rooms/room_hub.h"
#include "rooms/wire_format.h"

namespace Fuzz {
namespace {

using namespace Rooms;

// Run folds every peer byte into this range, and the largest seed uses the whole of it.
constexpr int PeerCount = 12;

/// Holds each report against what its receiver has been told before.
class Peer {
public:
    // Checks one report on arrival and keeps the set of players in step with it. Order matters: a
    // join needs the set empty, entering and leaving change it by one number, and kLeftRoom clears
    // it for the next join.
    void Hear(std::string_view packet) {
        Wire::Report report;
        Require(report.ParseFromArray(packet.data(), static_cast<int>(packet.size())), "a report can be read");
        switch (report.kind_case()) {
            case Wire::Report::kJoinedRoom:
                Require(_players.empty(), "a peer is in one room at a time");
                for (const Wire::Player& player : report.joined_room().players()) Meet(player);
                break;
            case Wire::Report::kPlayerEntered: return Meet(report.player_entered());
            case Wire::Report::kPlayerLeft: return Require(_players.erase(report.player_left()), "a leaver was there");
            case Wire::Report::kLeftRoom: return _players.clear();
            case Wire::Report::kEvents:
                Require(_players.contains(report.events().sender_id()), "events come from within the room");
                // The converted value is dropped: the conversion itself is the test that relayed
                // content can still be decoded.
                for (const auto& event : report.events().events()) FromWire(event.content());
                break;
            default: break;
        }
    }

private:
    void Meet(const Wire::Player& player) {
        Require(_players.insert(FromWire(player).Id).second, "each player has a number of their own");
        Require(_players.size() <= MaxPlayersPerRoom, "no room overflows");
    }

    std::set<int> _players;
};

/// A step of the input: the peer, the packet's length, the packet.
template <class Fill>
std::string Step(int peer, Fill fill) {
    Wire::Request request;
    fill(request);
    // Run reads the length from one byte and takes 255 to mean everything that is left, so a
    // request built here has to stay below 255 bytes. A 4-byte request from peer 1 becomes 1, 4
    // and then those four bytes.
    return std::string{static_cast<char>(peer), static_cast<char>(request.ByteSizeLong())} +
           request.SerializeAsString();
}

// Needs at least two peers, because the steps after the loop name peer 1. Each peer adds four
// steps and the tail adds five, so Session(3) holds 17.
std::string Session(int peers) {
    using Request = Wire::Request;
    QorLib::MapData values;
    values.Set("b", true).Set("i", 1).Set("l", int64_t{2}).Set("f", 0.5f).Set("t", std::string("text"));
    const Wire::Table table = ToWire(QorLib::MapData().SetMapData("m", values));

    std::string steps;
    for (int peer = 0; peer < peers; ++peer) {
        steps += Step(peer, [](Request& request) {
            request.mutable_hello()->set_version(ProtocolVersion);
            request.mutable_hello()->mutable_player()->set_nick_name("player");
        });
        steps += Step(peer, [](Request& request) { request.mutable_join_lobby(); });
        steps += Step(peer, [](Request& request) { request.mutable_join_random_room(); });
        steps += Step(peer, [](Request& request) {
            request.mutable_create_room()->set_name("room");
            request.mutable_create_room()->set_max_players(MaxPlayersPerRoom);
        });
    }
    steps += Step(1, [&](Request& request) {
        request.mutable_set_player()->set_nick_name("renamed");
        *request.mutable_set_player()->mutable_properties() = table;
    });
    steps += Step(0, [](Request& request) { request.mutable_set_room_flags()->set_is_open(true); });
    steps += Step(1, [&](Request& request) { *request.mutable_raise()->add_events()->mutable_content() = table; });
    steps += Step(0, [](Request& request) { request.mutable_leave_room(); });
    return steps + Step(peers - 1, [](Request& request) { request.mutable_leave_lobby(); });
}

}  // namespace

std::vector<std::string> Seeds() { return {Session(2), Session(3), Session(PeerCount)}; }

void Run(std::string_view input) {
    // Declared before the hub, whose callback refers to it, so that it is destroyed after the hub.
    std::map<RoomHub::PeerId, Peer> peers;
    RoomHub hub([&](RoomHub::PeerId peer, std::string_view packet) {
        // Asked before the lookup, since operator[] would quietly create a fresh Peer for a number
        // that was erased.
        Require(peers.contains(peer), "nothing goes to a peer that has gone");
        peers[peer].Hear(packet);
    });
    while (input.size() >= 2) {
        // Goes through uint8_t because a negative char would leave a negative remainder. Byte 255
        // becomes peer 3.
        const int peer = static_cast<uint8_t>(input[0]) % PeerCount;
        const auto length = static_cast<uint8_t>(input[1]);
        // The greatest length stands for all the rest, so that packets of any size come up.
        const std::string_view packet = input.substr(2, length == UINT8_MAX ? input.npos : length);
        // substr stops at the end of the input, so a length of 10 with 4 bytes left gives a 4-byte
        // packet and removes 6 bytes, never more than there are.
        input.remove_prefix(2 + packet.size());

        peers.try_emplace(peer);
        if (!hub.Receive(peer, packet)) {
            // The record goes first, so a report sent to this peer during Remove fails the check
            // in the callback. If the number comes up again, it starts with an empty Peer.
            peers.erase(peer);
            hub.Remove(peer);
        }
        hub.PublishRoomList();
    }
}

}  // namespace Fuzz
