/*
 * Measures how a room server treats two ordinary players. The constructor connects both, puts them
 * into one room and closes it; Play then raises numbered, time-stamped events from both at a
 * steady pace, and each listener tallies what arrives. The services do their work inside Dispatch,
 * so every wait here is a loop that dispatches and sleeps for a millisecond. TimeToGetIn uses the
 * same kind of player alone, to time a connection.
 */
#include "support/honest_pair.h"

#include <stdexcept>
#include <thread>
#include <utility>

#include "rooms/room_client.h"

namespace QorLib {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto FlushInterval = 100ms;
constexpr int EventsPerFlush = 3;
/// About the size of a tank's message.
const std::string Filler(100, 'x');

// Both players live in this process and read the same steady clock, so the difference of two
// stamps is a true delay.
int64_t Now() { return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count(); }

}  // namespace

/// A player who counts the events that come, and how late they are.
struct CountingPlayer : IRoomListener {
    CountingPlayer(const std::string& server, const std::string& name)
        : Service(Rooms::MakeRoomClient(*Rooms::Address::Parse(server))), Listening(Service->Listen(*this)) {
        Service->SetLocalPlayer(name, MapData().Set("uuid", name));
        Service->Connect();
    }

    void OnDisconnected(DisconnectCause) override { IsCutOff = true; }
    void OnEvent(const RoomEvent& event) override {
        // The number should equal the count of events received before it. If 0, 2, 1 arrive, then
        // 2 is compared with 1 and 1 with 2, which makes two out of turn. After a lost event every
        // later one counts as well.
        Reordered += event.Content.GetInt("n") != Received++;
        WorstDelay = std::max(WorstDelay, std::chrono::microseconds(Now() - event.Content.GetLong("at")));
    }

    std::unique_ptr<IRoomService> Service;
    // Declared after the service because it is made from it; members are destroyed in reverse, so
    // the listening ends before the service goes.
    Handle Listening;
    int Received = 0;
    int Reordered = 0;
    std::chrono::microseconds WorstDelay{};
    bool IsCutOff = false;
};

HonestPair::HonestPair(const std::string& server) {
    _players[0] = std::make_unique<CountingPlayer>(server, "honest a");
    _players[1] = std::make_unique<CountingPlayer>(server, "honest b");
    IRoomService &a = *_players[0]->Service, &b = *_players[1]->Service;
    ServeUntil([&] { return a.IsConnected() && b.IsConnected(); }, 5s);
    a.CreateRoom("honest pair", 2);
    ServeUntil([&] { return a.InRoom(); }, 5s);
    b.JoinRandomRoom();
    ServeUntil([&] { return b.InRoom() && a.Players().size() == 2; }, 5s);
    // The other player seeing the room closed proves that the change has travelled through the
    // server.
    a.SetRoomFlags(false, false);
    ServeUntil([&] { return !b.CurrentRoom().IsOpen; }, 5s);
}

HonestPair::~HonestPair() = default;

template <class Condition>
void HonestPair::ServeUntil(Condition condition, std::chrono::milliseconds limit) {
    // The condition is tested before the deadline, so one that already holds returns without
    // dispatching.
    for (const auto deadline = Clock::now() + limit; !condition(); std::this_thread::sleep_for(1ms)) {
        if (Clock::now() > deadline) throw std::runtime_error("the honest pair cannot meet");
        for (const auto& player : _players) player->Service->Dispatch();
    }
}

void HonestPair::Play(std::chrono::milliseconds time) {
    const auto start = Clock::now(), end = start + time;
    for (auto nextFlush = start; !WasCutOff(); std::this_thread::sleep_for(1ms)) {
        for (const auto& player : _players) player->Service->Dispatch();
        // Sending stops once the next flush would fall at the end or later. A time of 1000 ms
        // gives flushes at 0, 100 and so on to 900, ten in all, hence 30 events from each player.
        // After that it leaves as soon as both have everything, or a second past the end.
        if (nextFlush >= end && (Received() == _sent || Clock::now() > end + 1s)) return;
        if (Clock::now() < nextFlush || nextFlush >= end) continue;
        // Stepping from the planned time and not from now keeps the pace: a late flush is followed
        // sooner by the next.
        nextFlush += FlushInterval;
        for (int i = 0; i < EventsPerFlush; ++i) {
            const auto content = MapData().Set("n", _sent).Set("at", Now()).Set("filler", Filler);
            // Both players raise the same number, so the sent count is what each of them should
            // receive from the other.
            for (const auto& player : _players) player->Service->RaiseEvent(1, content);
            ++_sent;
        }
        for (const auto& player : _players) player->Service->SendOutgoing();
    }
}

// The player who is worse off decides, so this equals the sent count only when neither lacks an
// event.
int HonestPair::Received() const { return std::min(_players[0]->Received, _players[1]->Received); }

int HonestPair::Reordered() const { return _players[0]->Reordered + _players[1]->Reordered; }

std::chrono::milliseconds HonestPair::WorstDelay() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::max(_players[0]->WorstDelay, _players[1]->WorstDelay));
}

bool HonestPair::WasCutOff() const { return _players[0]->IsCutOff || _players[1]->IsCutOff; }

std::chrono::milliseconds TimeToGetIn(const std::string& server, std::chrono::milliseconds limit) {
    const auto start = Clock::now();
    for (CountingPlayer newcomer(server, "newcomer"); Clock::now() - start < limit; std::this_thread::sleep_for(1ms)) {
        newcomer.Service->Dispatch();
        if (newcomer.Service->IsConnected()) {
            return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        }
        // Clearing the flag while reading it gives one new attempt for each disconnection.
        if (std::exchange(newcomer.IsCutOff, false)) newcomer.Service->Connect();
    }
    return limit;
}

}  // namespace QorLib
