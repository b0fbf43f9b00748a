#include <array>
#include <chrono>

#include <benchmark/benchmark.h>

#include "rooms/transport.h"
#include "rooms/wire_format.h"
#include "support/child_process.h"
#include "support/honest_pair.h"
#include "support/process_usage.h"

namespace Rooms {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int RoomCount = 100;
constexpr int PlayerCount = RoomCount * MaxPlayersPerRoom;
constexpr int Rounds = 100;
constexpr auto RoundTime = 100ms;

/// Every player on one socket, counting what each of them is sent.
class Crowd {
public:
    explicit Crowd(const Address& server) : _server(*Transport::Resolve(server)) {
        enet_socket_set_option(_host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    }

    /// The first of every eight opens a room, which is then the only one with space.
    bool Seat(int player) {
        ENetPeer& peer = *enet_host_connect(_host.get(), &_server, 1, 0);
        if (!ServeUntil([&] { return peer.state == ENET_PEER_STATE_CONNECTED; })) return false;
        Wire::Request request;
        request.mutable_hello()->set_version(ProtocolVersion);
        request.mutable_hello()->mutable_player()->set_nick_name("crowd");
        Transport::Send(peer, request.SerializeAsString());
        if (player % MaxPlayersPerRoom == 0) {
            request.mutable_create_room()->set_name(std::to_string(player));
            request.mutable_create_room()->set_max_players(MaxPlayersPerRoom);
        } else {
            request.mutable_join_random_room();
        }
        Transport::Send(peer, request.SerializeAsString());
        return ServeUntil([&] { return _seated > player; });
    }

    /// About the size of a tank's message in battle.
    void Speak(int player, int round) {
        Wire::Request request;
        *request.mutable_raise()->add_events()->mutable_content() =
            ToWire(QorLib::MapData().Set("round", round).Set("filler", std::string(100, 'x')));
        Transport::Send(_host->peers[player], request.SerializeAsString());
    }

    template <class Condition>
    bool ServeUntil(Condition condition) {
        for (const auto deadline = Clock::now() + 5s; !condition();) {
            if (Clock::now() > deadline) return false;
            ENetEvent event;
            for (int found = enet_host_service(_host.get(), &event, 1); found > 0;
                 found = enet_host_check_events(_host.get(), &event)) {
                if (event.packet) Count(event.peer->incomingPeerID, Transport::Take(event.packet));
            }
        }
        return true;
    }

    int Delivered = 0;
    int Reordered = 0;

private:
    void Count(int player, const std::string& packet) {
        Wire::Report report;
        report.ParseFromString(packet);
        _seated += report.has_joined_room();
        for (const auto& event : report.events().events()) {
            int& expectedRound = _nextRound[player].at(report.events().sender_id() - 1);
            Reordered += event.content().entries(0).number() != expectedRound++;
            ++Delivered;
        }
    }

    ENetAddress _server;
    Transport::Host _host = Transport::OpenHost(nullptr, PlayerCount);
    std::vector<std::array<int, MaxPlayersPerRoom>> _nextRound{PlayerCount};
    int _seated = 0;
};

void HundredFullRooms(benchmark::State& state) {
    QorLib::RoomServerProcess server(PlayerCount);  // They all come from this machine.
    Crowd crowd(*Address::Parse(server.Address()));
    for (int player = 0; player < PlayerCount; ++player) {
        if (!crowd.Seat(player)) return state.SkipWithError("a player found no seat");
    }

    constexpr int Expected = Rounds * PlayerCount * (MaxPlayersPerRoom - 1);
    const double cpuBefore = CpuSeconds(server.Id());
    const auto start = Clock::now();
    for (auto _ : state) {
        for (int turn = 0; turn < Rounds * PlayerCount; ++turn) {
            const auto due = start + std::chrono::microseconds(RoundTime) * turn / PlayerCount;
            crowd.ServeUntil([&] { return Clock::now() >= due; });
            crowd.Speak(turn % PlayerCount, turn / PlayerCount);
        }
        crowd.ServeUntil([&] { return crowd.Delivered == Expected; });
    }
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    state.counters["lost"] = Expected - crowd.Delivered;
    state.counters["reordered"] = crowd.Reordered;
    state.counters["server_core_share"] = (CpuSeconds(server.Id()) - cpuBefore) / elapsed.count();
    state.counters["server_peak_MiB"] = PeakMebibytes(server.Id());
}
BENCHMARK(HundredFullRooms)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// A burst of half-open handshakes from forty addresses, and a newcomer after it; then 32 connections that never
/// acknowledge what they are sent and 32 that read it slowly, from eight more, beside an honest pair.
void RoguesBesideAnHonestPair(benchmark::State& state) {
    QorLib::RoomServerProcess server;
    QorLib::HonestPair pair(server.Address());
    std::chrono::milliseconds newcomerWait{};
    double cpuShare = 0, residentAfter = 0;
    for (auto _ : state) {
        {
            QorLib::ChildProcess halfOpen("ramvel-rogues", {server.Address(), "half-open", "127.0.1.1", "40", "33"});
            if (halfOpen.ReadLine() != "ready") return state.SkipWithError("no rogues");
            newcomerWait = QorLib::TimeToGetIn(server.Address(), 60s);
        }
        {
            const double cpuBefore = CpuSeconds(server.Id());
            const auto start = Clock::now();
            QorLib::ChildProcess mute("ramvel-rogues", {server.Address(), "mute", "127.0.0.2", "4", "8"});
            QorLib::ChildProcess slow("ramvel-rogues", {server.Address(), "slow", "127.0.0.6", "4", "8"});
            if (mute.ReadLine() != "ready" || slow.ReadLine() != "ready") return state.SkipWithError("no rogues");
            pair.Play(20s);
            const std::chrono::duration<double> elapsed = Clock::now() - start;
            cpuShare = (CpuSeconds(server.Id()) - cpuBefore) / elapsed.count();
        }
        pair.Play(10s);  // Long enough for the server to notice that the rogues have gone.
        residentAfter = ResidentMebibytes(server.Id());
    }
    state.counters["newcomer_wait_s"] = std::chrono::duration<double>(newcomerWait).count();
    state.counters["lost"] = pair.Sent() - pair.Received();
    state.counters["reordered"] = pair.Reordered();
    state.counters["cut_off"] = pair.WasCutOff();
    state.counters["worst_delay_ms"] = double(pair.WorstDelay().count());
    state.counters["server_core_share"] = cpuShare;
    state.counters["server_peak_MiB"] = PeakMebibytes(server.Id());
    state.counters["server_after_MiB"] = residentAfter;
}
BENCHMARK(RoguesBesideAnHonestPair)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Rooms
