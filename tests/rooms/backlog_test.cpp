/*
 * Checks what the server holds for a peer that is slow to take its packets. Two tests send through
 * a Backlog between two real ENet hosts and compare its count before and after the packets are
 * acknowledged or freed. The last one needs no sockets: it gives RoomHub a callback that counts
 * room lists and another that says who is busy, and then publishes by hand.
 */
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rooms/room_hub.h"
#include "rooms/transport.h"

namespace Rooms {
namespace {

using Transport::Backlog;

/// A server and a client on loopback, both in this process, so that a test decides when each of them listens.
class BacklogOnLoopback : public testing::Test {
protected:
    BacklogOnLoopback() {
        // The server was opened on port 0, so the system chose the port, and it has to be read
        // back from the host.
        const ENetAddress address = *Transport::Resolve({"127.0.0.1", _server->address.port});
        enet_host_connect(_client.get(), &address, 1, 0);
        ServeUntil([&] { return _toClient && _toClient->state == ENET_PEER_STATE_CONNECTED; });
    }

    template <class Condition>
    bool ServeUntil(Condition condition) {
        // Nothing else runs the two hosts, so they are served in turn here until the condition
        // holds or five seconds are over. An acknowledgement needs both: the client has to receive
        // and answer, and the server has to read the answer.
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5); !condition();) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            for (ENetHost* host : {_server.get(), _client.get()}) {
                for (ENetEvent event; enet_host_service(host, &event, 1) > 0;) {
                    if (event.type == ENET_EVENT_TYPE_CONNECT && host == _server.get()) _toClient = event.peer;
                    if (event.packet) enet_packet_destroy(event.packet);
                }
            }
        }
        return true;
    }

    // Stands before the server, whose initializer takes its address; members are initialized in
    // the order of their declaration.
    const ENetAddress _anyPort = *Transport::Resolve({"127.0.0.1", 0});
    Transport::Host _server = Transport::OpenHost(&_anyPort, 1);
    Transport::Host _client = Transport::OpenHost(nullptr, 1);
    ENetPeer* _toClient = nullptr;
};

TEST_F(BacklogOnLoopback, HoldsEachPacketWithWhatGoesBesideItUntilItIsAcknowledged) {
    Backlog backlog;
    // The host's own clock, so 1500 ms without an answer can be asked about by adding to it
    // instead of waiting.
    const uint32_t sent = _server->serviceTime;
    backlog.Send(*_toClient, "small");
    backlog.Send(*_toClient, std::string(5000, 'x'));  // In several pieces.
    // 5 bytes and 5000 bytes make 5005. The overhead counts once for each packet, even for the one
    // that travels in pieces.
    EXPECT_EQ(backlog.Bytes(), 5005 + 2 * Backlog::OverheadBytes);
    EXPECT_EQ(backlog.UnansweredMs(sent + 1500), 1500);

    ASSERT_TRUE(ServeUntil([&] { return backlog.Bytes() == 0; }));
    EXPECT_EQ(backlog.UnansweredMs(sent + 1500), 0);
}

TEST_F(BacklogOnLoopback, DoesNotCountWhatIsLeftOfTheLastPeersPacketsAgainstANewcomer) {
    Backlog backlog;
    for (int i = 0; i < 3; ++i) backlog.Send(*_toClient, "old");
    // The three old packets are still queued in ENet. Only the count lets go of them.
    backlog.Forget();
    EXPECT_EQ(backlog.Bytes(), 0);

    backlog.Send(*_toClient, "new");
    EXPECT_EQ(backlog.Bytes(), 3 + Backlog::OverheadBytes);
    enet_peer_reset(_toClient);  // Frees the old packets and the new.
    // All four packets are freed at once, but only "new" may come off the count. If the old ones
    // did too, it would not end at 0.
    EXPECT_EQ(backlog.Bytes(), 0);
    EXPECT_EQ(backlog.UnansweredMs(_server->serviceTime + 1000), 0);
}

TEST(RoomListForABusyPeer, WaitsUntilThePeerHasDrainedAndThenComesOnce) {
    std::map<RoomHub::PeerId, int> lists;
    std::set<RoomHub::PeerId> busy;
    RoomHub hub(
        [&](RoomHub::PeerId peer, std::string_view packet) {
            Wire::Report report;
            report.ParseFromArray(packet.data(), int(packet.size()));
            // Adds 1 for a room list and 0 for any other report.
            lists[peer] += report.has_room_list();
        },
        [&](RoomHub::PeerId peer) { return busy.contains(peer); });
    const auto ask = [&](RoomHub::PeerId peer, auto fill) {
        Wire::Request request;
        fill(request);
        ASSERT_TRUE(hub.Receive(peer, request.SerializeAsString()));
    };
    for (const RoomHub::PeerId peer : {1, 2}) {
        ask(peer, [](Wire::Request& request) {
            request.mutable_hello()->set_version(ProtocolVersion);
            request.mutable_hello()->mutable_player()->set_nick_name("player");
        });
    }
    ask(1, [](Wire::Request& request) { request.mutable_join_lobby(); });
    ASSERT_EQ(lists[1], 1);

    busy.insert(1);
    ask(2, [](Wire::Request& request) { request.mutable_create_room()->set_name("room"); });
    // The new room changes the list, but peer 1 is busy, so neither call may send it anything.
    hub.PublishRoomList();
    hub.PublishRoomList();
    EXPECT_EQ(lists[1], 1);

    busy.clear();
    // Two calls were held back, yet one list comes, and the next call adds none because nothing
    // has changed since.
    hub.PublishRoomList();
    EXPECT_EQ(lists[1], 2) << "the list that was held back";
    hub.PublishRoomList();
    EXPECT_EQ(lists[1], 2);
}

}  // namespace
}  // namespace Rooms
