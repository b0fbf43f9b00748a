/*
 * Tests the room service at three depths. The RoomService tests run real clients, and a bare ENet
 * peer where a client would be too polite, mostly against a server in a child process. The RoomHub
 * tests hand serialized requests straight to the server's rules and note the kind of each report.
 * The RoomClient test plays the server through a scripted link. With sockets, the test's own
 * thread moves things along: Until dispatches the players and serves the rogue while it waits, and
 * the listeners record what they are told.
 */
#include <chrono>
#include <csignal>
#include <list>
#include <thread>

#include <gtest/gtest.h>

#include "rooms/names.h"
#include "rooms/room_client.h"
#include "rooms/room_hub.h"
#include "rooms/server_link.h"
#include "rooms/transport.h"
#include "rooms/wire_format.h"
#include "support/child_process.h"

namespace Rooms {
namespace {

using namespace QorLib;
using namespace std::chrono_literals;
using Log = std::vector<std::string>;

// A client together with a record of what it was told. It registers itself as the listener when it
// is built, so it must stay at one address, which is why the fixture keeps players in a list. The
// handle is declared after the service and therefore goes before it.
struct Player : IRoomListener {
    explicit Player(const Address& server) : Service(MakeRoomClient(server)), Listening(Service->Listen(*this)) {}

    void OnDisconnected(DisconnectCause cause) override { Cause = cause; }
    void OnLeftLobby() override { Reports.emplace_back("left lobby"); }
    void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override { Listed = rooms; }
    void OnCreateRoomFailed(const std::string&) override { Reports.emplace_back("not created"); }
    // Opens a room when there is none to join, so asking for a random room ends in a room either
    // way. It asks for 99 places, but the server still fills a room with eight at the most, as the
    // first test shows.
    void OnJoinRandomFailed(const std::string&) override { Service->CreateRoom(Service->LocalPlayer().NickName, 99); }
    // Entries are short strings in the order of their arrival, so a test can compare the whole
    // history at once, as in {"-a", "master b"}.
    void OnPlayerEnteredRoom(const RoomPlayer& player) override { Reports.push_back("+" + player.NickName); }
    void OnPlayerLeftRoom(const RoomPlayer& player) override { Reports.push_back("-" + player.NickName); }
    void OnMasterClientSwitched(const RoomPlayer& player) override { Reports.push_back("master " + player.NickName); }
    void OnEvent(const RoomEvent& event) override { Events.push_back(event); }

    std::unique_ptr<IRoomService> Service;
    Handle Listening;
    Log Reports;
    std::vector<RoomEvent> Events;
    std::vector<RoomInfo> Listed;
    std::optional<DisconnectCause> Cause;
};

/// Speaks ENet by itself, so that it can say what no client would, and from any address of this machine.
struct Rogue {
    // Binds to the given address with any free port, so the server sees the connection come from
    // there. The connection is only begun here; it stands once Serve has run often enough.
    explicit Rogue(const Address& server, const std::string& from = "127.0.0.1") {
        const ENetAddress local = *Transport::Resolve({from, 0});
        Host = Transport::OpenHost(&local, 1);
        const ENetAddress address = *Transport::Resolve(server);
        Peer = enet_host_connect(Host.get(), &address, 1, 0);
    }

    // Takes whatever has arrived without waiting. The packets are not looked at, but the receiver
    // owns them and has to free them.
    void Serve() const {
        for (ENetEvent event; enet_host_service(Host.get(), &event, 0) > 0;) {
            if (event.packet) enet_packet_destroy(event.packet);
        }
    }

    // Starts empty but with its deleter named, and the constructor fills it once the local address
    // is resolved.
    Transport::Host Host{nullptr, enet_host_destroy};
    ENetPeer* Peer = nullptr;
};

// Starts a server for each test and stops it afterwards. The server is declared first, since the
// address is read from it, and the players and the rogue come after it.
class RoomService : public testing::Test {
protected:
    explicit RoomService(std::optional<int> peersPerAddress = std::nullopt) : _server(peersPerAddress) {}
    // The players go first, so the server is asked to stop when none of them is left to report its
    // end. It must then exit with 0, which makes a clean shutdown part of each test that uses the
    // fixture.
    ~RoomService() override {
        _players.clear();
        _server.SendSignal(SIGTERM);
        EXPECT_EQ(_server.Wait(), 0);
    }

    template <class Condition>
    bool Until(Condition condition, std::chrono::milliseconds limit = 10s) {
        // The condition is tried before the first wait, so one that already holds costs no time.
        // On a timeout the result is false, and the caller decides whether that is a failure.
        for (const auto deadline = std::chrono::steady_clock::now() + limit; !condition();) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
            // Each player is dispatched in each turn, not just the one being waited for, so the
            // records of the others keep up as well.
            for (Player& player : _players) player.Service->Dispatch();
            if (_rogue) _rogue->Serve();
        }
        return true;
    }

    // The returned reference stays good while more players are added, because a list does not move
    // its elements.
    Player& InLobby(const std::string& name) {
        Player& player = _players.emplace_back(_address);
        player.Service->SetLocalPlayer(name, MapData().Set("uuid", "id of " + name));
        player.Service->Connect();
        // Asked for at once, without waiting for the connection, so the client has to keep the
        // request until it can be sent.
        player.Service->JoinLobby();
        EXPECT_TRUE(Until([&] { return player.Service->InLobby(); }));
        return player;
    }

    /// Opens a room of the player's name when there is none to join.
    Player& InRoom(const std::string& name) {
        Player& player = InLobby(name);
        player.Service->JoinRandomRoom();
        EXPECT_TRUE(Until([&] { return player.Service->InRoom(); }));
        return player;
    }

    // Connects a peer that speaks the protocol by hand and brings it into the witness's room. The
    // witness must be in an open room with a free place, and no other room may be open that a
    // random join could pick. Its reports are cleared first, so afterwards they hold exactly
    // "+rogue", and a test can wait for "-rogue" to follow.
    void LetRogueJoin(Player& witness, const std::string& from = "127.0.0.1") {
        witness.Reports.clear();
        // Replaces the rogue of an earlier round, if there is one, and its host with it.
        _rogue.emplace(_address, from);
        ASSERT_TRUE(Until([&] { return _rogue->Peer->state == ENET_PEER_STATE_CONNECTED; }));
        Wire::Request request;
        request.mutable_hello()->set_version(ProtocolVersion);
        request.mutable_hello()->mutable_player()->set_nick_name("rogue");
        // The greeting has to go first. Both packets travel on the same connection and arrive in
        // the order in which they were sent.
        Transport::Send(*_rogue->Peer, request.SerializeAsString());
        request.mutable_join_random_room();
        Transport::Send(*_rogue->Peer, request.SerializeAsString());
        ASSERT_TRUE(Until([&] { return witness.Reports == Log{"+rogue"}; }));
    }

    RoomServerProcess _server;
    Address _address = *Address::Parse(_server.Address());
    std::list<Player> _players;
    std::optional<Rogue> _rogue;
};

TEST_F(RoomService, EightShareARoomInOneOrderAndTheNinthGetsAnother) {
    // "a" finds no room and opens one under its own name, and the next seven join it. That fills
    // it, so "i" has to open another.
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) InRoom(name);
    Player& ninth = InRoom("i");
    EXPECT_EQ(ninth.Service->CurrentRoom().Name, "i");
    for (Player& player : _players) {
        std::string order;
        for (const RoomPlayer& present : player.Service->Players()) order += present.NickName;
        // The nicknames are strung together in the order of each player's list, so all eight must
        // have the same order, that of arrival.
        EXPECT_EQ(order, &player == &ninth ? "i" : "abcdefgh");
        EXPECT_EQ(player.Service->IsMasterClient(), &player == &ninth || &player == &_players.front());
        EXPECT_FALSE(player.Service->InLobby());
        // The players went from the lobby into a room. That ends their stay in the lobby, but must
        // not be reported as leaving it.
        EXPECT_EQ(std::ranges::count(player.Reports, "left lobby"), 0);
    }
    // The properties were set before "h" connected, and still reach a player who was in the room
    // long before.
    EXPECT_EQ(_players.front().Service->Players().back().Properties.GetString("uuid"), "id of h");
}

TEST_F(RoomService, TheMasterPassesOnAndOnlyTheMasterClosesTheRoom) {
    Player &a = InRoom("a"), &b = InRoom("b"), &watcher = InLobby("w");
    ASSERT_TRUE(Until([&] { return watcher.Listed.size() == 1 && watcher.Listed[0].PlayerCount == 2; }));
    // The name is taken by the room that is already open, so the server must refuse it.
    watcher.Service->CreateRoom("a", 8);
    EXPECT_TRUE(Until([&] { return watcher.Reports == Log{"not created"}; }));

    b.Service->SetRoomFlags(false, false);
    // A marker. It follows the request to close the room on the same connection, so once "a" has
    // the event, the server has dealt with that request too, and a room that is still open shows
    // it was ignored.
    b.Service->RaiseEvent(1, {});
    b.Service->SendOutgoing();
    ASSERT_TRUE(Until([&] { return !a.Events.empty(); }));
    EXPECT_TRUE(a.Service->CurrentRoom().IsOpen);

    a.Service->Disconnect();
    ASSERT_TRUE(Until([&] { return a.Cause && b.Service->IsMasterClient(); }));
    EXPECT_EQ(a.Cause, DisconnectCause::ClientRequest);
    // The departure has to be reported before the change of master.
    EXPECT_EQ(b.Reports, (Log{"-a", "master b"}));

    // The same call as before, but now "b" is the master, so the room disappears from the list.
    b.Service->SetRoomFlags(false, false);
    EXPECT_TRUE(Until([&] { return watcher.Listed.empty(); }));
    // A random join no longer finds the closed room, although it has places left, so "late" opens
    // its own.
    EXPECT_EQ(InRoom("late").Service->CurrentRoom().Name, "late");
}

TEST_F(RoomService, EventsKeepTheirOrderTheirTypesAndTheirSender) {
    Player &a = InRoom("a"), &b = InRoom("b");
    constexpr int Count = 1000;  // More than one packet holds.
    for (int i = 0; i < Count; ++i) {
        a.Service->RaiseEvent(
            69, MapData().Set("int", i).Set("long", int64_t{5}).SetMapData("in", MapData().Set("f", 5.0f)));
    }
    // Leaves right after the last event, while many may still be queued. None of them may be lost
    // or overtaken by the departure.
    a.Service->LeaveRoom();
    ASSERT_TRUE(Until([&] { return b.Service->IsMasterClient() && !a.Service->InRoom(); }));

    ASSERT_EQ(b.Events.size(), Count);
    // Stops at the first event out of place, instead of reporting up to a thousand of them.
    for (int i = 0; i < Count; ++i) ASSERT_EQ(b.Events[i].Content.GetInt("int"), i);
    const RoomEvent& last = b.Events.back();
    EXPECT_EQ(last.Code, 69);
    EXPECT_EQ(last.SenderId, 1);
    // By now "b" is the master, but the event still carries what was true when it was sent.
    EXPECT_TRUE(last.IsFromMaster);
    EXPECT_EQ(last.Content.GetLong("long"), 5);
    EXPECT_EQ(last.Content.GetMapData("in")->GetFloat("f"), 5.0f);
    // The sender does not get its own events back.
    EXPECT_TRUE(a.Events.empty());
}

TEST_F(RoomService, APeerCannotSpeakInAnotherName) {
    Player& master = InRoom("a");
    LetRogueJoin(master);
    Wire::Request request;
    // Claims the master's number as the sender. The server must put the rogue's own in its place.
    request.mutable_raise()->set_sender_id(master.Service->LocalPlayer().Id);
    request.mutable_raise()->add_events();
    Transport::Send(*_rogue->Peer, request.SerializeAsString());
    ASSERT_TRUE(Until([&] { return !master.Events.empty(); }));
    // Players are listed in the order of their arrival, so the last one is the rogue.
    EXPECT_EQ(master.Events[0].SenderId, master.Service->Players().back().Id);
    EXPECT_FALSE(master.Events[0].IsFromMaster);
}

TEST_F(RoomService, AnAbuserIsDroppedAndTheOthersOnlySeeItLeave) {
    Wire::Request oversized, harmless, deep, wide;
    *oversized.mutable_raise()->add_events()->mutable_content() = ToWire(MapData().Set("x", std::string(20'000, 'x')));
    harmless.mutable_leave_lobby();
    // The deepest that parses as a request, but not in the list of players that a newcomer gets.
    Wire::Table* table = deep.mutable_set_player()->mutable_properties();
    // Each round adds an entry and a table, two levels. With set_player and properties that makes
    // 2 + 49 * 2 = 100, protobuf's usual limit for nesting. Inside the report to a newcomer the
    // same player lies one level deeper, at 101, and the newcomer could not read it.
    for (int i = 0; i < 49; ++i) table = table->add_entries()->mutable_table();
    table = wide.mutable_raise()->add_events()->mutable_content();
    // The keys "0" to "999" take 2890 bytes together, so this packet is conspicuous for its number
    // of entries rather than for its size.
    for (int i = 0; i < 1000; ++i) table->add_entries()->set_key(std::to_string(i));
    const std::tuple<const char*, std::string, int> cases[] = {
        {"malformed", "\xFF\xFF\xFF", 1},
        {"empty", "", 1},
        {"oversized", oversized.SerializeAsString(), 1},
        {"deep", deep.SerializeAsString(), 1},
        {"wide", wide.SerializeAsString(), 1},
        {"flood", harmless.SerializeAsString(), 20'000},
    };
    Player& witness = InRoom("a");
    for (const auto& [name, packet, times] : cases) {
        LetRogueJoin(witness);
        // All but the flood are sent once and must be enough by themselves. The flood repeats a
        // request that is harmless alone, so only its number can give it away.
        for (int i = 0; i < times; ++i) Transport::Send(*_rogue->Peer, packet);
        EXPECT_TRUE(Until([&] { return witness.Reports == Log{"+rogue", "-rogue"}; })) << name;
    }
    // Two of the cases carry events, and neither may have been passed on before its sender was
    // dropped.
    EXPECT_TRUE(witness.Events.empty());
    EXPECT_TRUE(witness.Service->InRoom());
}

TEST_F(RoomService, ASilentPeerIsDroppedWithinTenSecondsAndAnIdleOneIsNot) {
    Player& idle = InRoom("a");
    LetRogueJoin(idle);
    // Destroying the host sends no farewell, so the server can tell that the peer has gone only
    // from its silence. The ten seconds are the default limit of Until.
    _rogue.reset();
    EXPECT_TRUE(Until([&] { return idle.Reports == Log{"+rogue", "-rogue"}; }));
    EXPECT_TRUE(idle.Service->InRoom());
}

/// A server that takes four connections from one address.
class CappedRoomService : public RoomService {
protected:
    CappedRoomService() : RoomService(4) {}
};

TEST_F(CappedRoomService, OneAddressGetsItsShareAndIsToldNoAtOnceBeyondIt) {
    Player& witness = InRoom("a");
    const ENetAddress server = *Transport::Resolve(_address);
    const Transport::Host crowd = Transport::OpenHost(nullptr, 6);
    using Told = std::vector<ENetEventType>;
    std::vector<Told> answers;
    for (int i = 0; i < 6; ++i) {
        ENetPeer* peer = enet_host_connect(crowd.get(), &server, 1, 0);
        Told& told = answers.emplace_back();
        // The condition is never true, so this serves the crowd for the full 500 ms, while the
        // witness is dispatched as well.
        Until(
            [&] {
                for (ENetEvent event; enet_host_service(crowd.get(), &event, 0) > 0;) {
                    // Events of the peers before this one are left out, so each answer holds only
                    // what its own peer was told in its half second.
                    if (event.peer == peer) told.push_back(event.type);
                    if (event.packet) enet_packet_destroy(event.packet);
                }
                return false;
            },
            500ms);
    }
    // A refused peer gets its connection and loses it right away. That tells it no at once, where
    // silence would leave it to wait for a timeout.
    const Told in{ENET_EVENT_TYPE_CONNECT}, out{ENET_EVENT_TYPE_CONNECT, ENET_EVENT_TYPE_DISCONNECT};
    EXPECT_EQ(answers, (std::vector{in, in, in, out, out, out}));

    // The share belongs to one address, so a newcomer from another one still gets in while the
    // first is full.
    LetRogueJoin(witness, "127.0.0.2");
    EXPECT_TRUE(witness.Service->InRoom());
}

TEST_F(RoomService, AStrayDatagramDoesNotEndTheConnection) {
    const ENetAddress anyPort = *Transport::Resolve({"127.0.0.1", 0});
    // An ENet host in this process stands in for the server, so the test can send from its socket
    // whatever it likes.
    const Transport::Host server = Transport::OpenHost(&anyPort, 1);
    Player& player = _players.emplace_back(Address{"127.0.0.1", server->address.port});
    player.Service->Connect();
    ENetEvent event{};
    // Blocks for up to ten seconds without dispatching the player, so the client has to reach out
    // without the help of Dispatch.
    ASSERT_GT(enet_host_service(server.get(), &event, 10'000), 0);

    // Twice the largest datagram that ENet sends. It goes straight through the server's socket, so
    // it reaches the client from the address it is connected to.
    std::string junk(2 * ENET_PROTOCOL_MAXIMUM_MTU, 'x');
    const ENetBuffer buffer{junk.data(), junk.size()};
    ASSERT_GT(enet_socket_send(server->socket, &event.peer->address, &buffer, 1), 0);
    Wire::Report welcome;
    welcome.mutable_welcome();
    Transport::Send(*event.peer, welcome.SerializeAsString());
    enet_host_flush(server.get());
    // Ends on either outcome, so a lost connection fails at the next check instead of running into
    // the time limit.
    EXPECT_TRUE(Until([&] { return player.Service->IsConnected() || player.Cause; }));
    EXPECT_FALSE(player.Cause);
}

TEST_F(RoomService, AHelloWithAnUnfitNameIsRefusedAtOnce) {
    Player& player = _players.emplace_back(_address);
    player.Service->SetLocalPlayer("two\nrows", {});
    player.Service->Connect();
    // Half the time after which silence counts as a lost connection, so an answer within it must
    // be a refusal and not a timeout.
    ASSERT_TRUE(Until([&] { return player.Cause; }, std::chrono::milliseconds(SilenceLimitMs / 2)));
    EXPECT_EQ(player.Cause, DisconnectCause::ConnectFailed);
    EXPECT_FALSE(player.Service->IsConnected());
}

TEST_F(RoomService, AServerThatHasGoneIsReported) {
    Player& player = InRoom("a");
    _server.SendSignal(SIGTERM);
    ASSERT_TRUE(Until([&] { return player.Cause; }));
    // Takes the cause out of the record. Left in place, it would end the second wait before the
    // new attempt had failed.
    EXPECT_EQ(std::exchange(player.Cause, std::nullopt), DisconnectCause::ConnectionLost);
    EXPECT_FALSE(player.Service->InRoom());

    // The same client tries again. A connection that never stood must be reported differently from
    // one that was lost.
    player.Service->Connect();
    ASSERT_TRUE(Until([&] { return player.Cause; }));
    EXPECT_EQ(player.Cause, DisconnectCause::ConnectFailed);
}

using Kinds = std::vector<Wire::Report::KindCase>;

/// The rules of the server without its sockets: what each peer is told.
struct Hub {
    // Takes the request's setter as a pointer to a member function, fills in the body and passes
    // the serialized bytes on, so the hub parses them as it would a packet from the network. The
    // result is false when the peer has broken the protocol.
    bool Ask(RoomHub::PeerId peer, auto kind, auto body) {
        Wire::Request request;
        *(request.*kind)() = std::move(body);
        return Rules.Receive(peer, request.SerializeAsString());
    }
    bool Hello(RoomHub::PeerId peer, const std::string& name) {
        Wire::Request::Hello hello;
        hello.set_version(ProtocolVersion);
        hello.mutable_player()->set_nick_name(name);
        return Ask(peer, &Wire::Request::mutable_hello, hello);
    }
    // Empties the record as it returns it, so each check covers only what came since the last one.
    Kinds Heard(RoomHub::PeerId peer) { return std::exchange(Told[peer], {}); }

    // Declared before the rules, whose callback writes into it. That callback also keeps the
    // address of this object, so a Hub must not be moved or copied.
    std::map<RoomHub::PeerId, Kinds> Told;
    RoomHub Rules{[this](RoomHub::PeerId peer, std::string_view packet) {
        Wire::Report report;
        report.ParseFromString(std::string(packet));
        Told[peer].push_back(report.kind_case());
    }};
};

TEST(RoomHub, AnUnfitNameIsRefusedToItsSenderAloneWhoStaysConnected) {
    using enum Wire::Report::KindCase;
    const std::string longestNickname(MaxNicknameCharacters, 'W');
    const std::string longestRoomName(MaxRoomNameCharacters, 'W');
    // Lengths count characters, not bytes: the name of 18 Chinese characters takes 54 bytes and is
    // fit for a room, while the one of 19 is not.
    const struct {
        std::string Name;
        bool IsFitNickname;
        bool IsFitRoomName;
    } names[] = {
        {"test room_9999", false, true},
        {"Guest", true, true},
        {"訪客", true, true},
        {"遊戲室一號", true, true},
        {"测试房间", true, true},
        {" a ", true, true},
        {"一二三四五六七八九十一二", true, true},
        {"一二三四五六七八九十一二三四五六七八", false, true},
        {longestNickname, true, true},
        {longestRoomName, false, true},
        {"", false, false},
        {longestRoomName + "W", false, false},
        {"一二三四五六七八九十一二三四五六七八九", false, false},
        {"   ", false, false},
        {"　ㅤ⠀", false, false},  // Wide blanks and fillers.
        {"two\nrows", false, false},
        {"tab\tbed", false, false},
        {"\x1B[2Jwiped", false, false},
        {"\x7F", false, false},
        {"\xC2\x9Bm", false, false},     // The escape of C1, in one character.
        {"abc\u202Edef", false, false},  // Turns the rest of the line around.
        {"a\u2066b", false, false},      // Isolates it.
        {"a\u200Db", false, false},      // Joins what should not be.
        {"\uFEFFa", false, false},       // An invisible start.
        {"a\u00ADb", false, false},      // A hyphen that shows only at a break.
        {"a\u2028b", false, false},      // A line separator.
    };
    for (const auto& [name, isFitNickname, isFitRoomName] : names) {
        // A new hub for each name, so no room or player of an earlier round is in the way.
        Hub hub;
        ASSERT_TRUE(hub.Hello(1, "witness"));
        Wire::Room room;
        room.set_name("a room");
        room.set_max_players(MaxPlayersPerRoom);
        ASSERT_TRUE(hub.Ask(1, &Wire::Request::mutable_create_room, room));

        // The greeting is accepted as a request even if its name is not. False would mean that the
        // peer has to be dropped.
        EXPECT_TRUE(hub.Hello(2, name)) << name;
        EXPECT_EQ(hub.Heard(2), isFitNickname ? Kinds{kWelcome} : Kinds{kPlayerRefused}) << name;
        EXPECT_EQ(hub.Rules.HasGreeted(2), isFitNickname) << name;
        // A refused peer may greet again on the same connection, and the rest of the round needs
        // it to be welcome.
        if (!isFitNickname) {
            EXPECT_TRUE(hub.Hello(2, "second try"));
            EXPECT_EQ(hub.Heard(2), Kinds{kWelcome});
        }

        hub.Ask(2, &Wire::Request::mutable_join_random_room, Wire::Nothing());
        ASSERT_EQ(hub.Heard(2), Kinds{kJoinedRoom});
        // Throws away the news of the arrival, so the next check on the witness sees only what the
        // change of name causes.
        hub.Heard(1);
        Wire::Player player;
        player.set_nick_name(name);
        EXPECT_TRUE(hub.Ask(2, &Wire::Request::mutable_set_player, player)) << name;
        EXPECT_EQ(hub.Heard(2), isFitNickname ? Kinds{kPlayerChanged} : Kinds{kPlayerRefused}) << name;
        // A refused name must not reach the others in any form, so the witness hears nothing.
        EXPECT_EQ(hub.Heard(1), isFitNickname ? Kinds{kPlayerChanged} : Kinds{}) << name;

        hub.Ask(2, &Wire::Request::mutable_leave_room, Wire::Nothing());
        room.set_name(name);
        EXPECT_TRUE(hub.Ask(2, &Wire::Request::mutable_create_room, room)) << name;
        // The first report answers the departure and the second the new room, so both kinds are
        // compared in order. A name too long for a player can still do for a room.
        EXPECT_EQ(hub.Heard(2), (Kinds{kLeftRoom, isFitRoomName ? kJoinedRoom : kCreateRoomFailed})) << name;
    }
}

TEST(RoomHub, ANameThatIsNotUtf8BreaksTheProtocol) {
    const char* const names[] = {
        "\xFF",              // No character starts so.
        "\xE9\x81",          // One cut short.
        "\xC0\xAF",          // "/" in a longer form than its own.
        "\xED\xA0\x80",      // Half of a UTF-16 pair.
        "\xF4\x90\x80\x80",  // Beyond Unicode.
    };
    // Protobuf logs a complaint about strings that are not UTF-8, which would clutter the output
    // of a test that passes.
    const google::protobuf::LogSilencer silencer;
    for (const char* name : names) {
        EXPECT_FALSE(IsFitRoomName(name)) << name;
        // False this time: an unfit name is answered, but bytes that are no text at all count as a
        // broken protocol.
        EXPECT_FALSE(Hub().Hello(1, name)) << name;
    }
}

/// A server that says whatever the test has it say, as an older or a hostile one might.
struct ScriptedLink final : IServerLink {
    // What the client sends is dropped. The test decides the answers, whatever was asked.
    void Send(std::string) override {}
    void Close() override { IsClosed = true; }
    bool IsClosing() const override { return IsClosed; }
    bool HasEnded() const override { return IsClosed; }
    // Hands over all the waiting reports and keeps none, so each is delivered once.
    std::vector<std::string> TakeReceived() override { return std::exchange(Reports, {}); }

    void Say(const Wire::Report& report) { Reports.push_back(report.SerializeAsString()); }

    std::vector<std::string> Reports;
    bool IsClosed = false;
};

TEST(RoomClient, NamesNotFitToShowAreLeftOutOrBlanked) {
    struct : IRoomListener {
        void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override {
            for (const RoomInfo& room : rooms) Listed.push_back(room.Name);
        }
        void OnPlayerEnteredRoom(const RoomPlayer& player) override { Entered.push_back(player.NickName); }
        Log Listed, Entered;
    } witness;
    // The client owns the link. This pointer is set when the client calls the factory, which has
    // to happen by the time the first report is said.
    ScriptedLink* server = nullptr;
    const auto client = MakeRoomClient([&server] {
        auto link = std::make_unique<ScriptedLink>();
        server = link.get();
        return link;
    });
    const Handle listening = client->Listen(witness);
    client->Connect();

    Wire::Report welcome, list, joined, entered, changed;
    welcome.mutable_welcome();
    // Of the five names only the first and the third are fit: the others hold a line break, are
    // empty or are too long.
    for (const std::string& name : std::vector<std::string>{"good", "two\nrows", "測試", "", std::string(64, 'W')})
        list.mutable_room_list()->add_rooms()->set_name(name);
    joined.mutable_joined_room()->mutable_room()->set_name("a\nroom");
    for (const auto& [id, name] : {std::pair{1, "ann"}, {2, "\u202Eevil"}, {3, "me"}}) {
        Wire::Player& player = *joined.mutable_joined_room()->add_players();
        player.set_id(id);
        player.set_nick_name(name);
    }
    entered.mutable_player_entered()->set_id(4);
    entered.mutable_player_entered()->set_nick_name(std::string(MaxNicknameCharacters + 1, 'x'));
    changed.mutable_player_changed()->set_id(1);
    changed.mutable_player_changed()->set_nick_name("ann\x1B[8m");
    // The order matters: the arrival and the change concern a room that the client is in only
    // after the third report. One Dispatch has to work through all five.
    for (const Wire::Report* report : {&welcome, &list, &joined, &entered, &changed}) server->Say(*report);
    client->Dispatch();

    EXPECT_EQ(witness.Listed, (Log{"good", "測試"}));
    // An entry in the list can be left out, but the room one is in and its players have to stay,
    // so their names are blanked instead.
    EXPECT_EQ(client->CurrentRoom().Name, "");
    Log nicknames;
    for (const RoomPlayer& player : client->Players()) nicknames.push_back(player.NickName);
    // "ann" was fit at first and is blank because of the later change. The second name and the
    // newcomer's were unfit from the start.
    EXPECT_EQ(nicknames, (Log{"", "", "me", ""}));
    EXPECT_EQ(witness.Entered, Log{""});
}

}  // namespace
}  // namespace Rooms
