/*
 * Runs several game processes against one room server and checks that they show the same battle. A
 * Player sends commands as lines of text and keeps the latest look in View, which all its
 * questions read, so an answer is as old as the last EndWait. The fixture moves everybody on
 * together in Eventually; Gather has to come before StartBattle, as the battle starts from a room.
 */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <deque>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/account_model.h"
#include "support/child_process.h"

namespace Game {
namespace {

using namespace QorLib;
using Json = nlohmann::json;

constexpr const char* JoinButton = "隨機加入";
constexpr const char* StartButton = "作戰開始";

/// A real game process, and what it showed last.
class Player : public ChildProcess {
public:
    // Gather passes the player's index as the seed, so no two processes of a test share one.
    Player(const std::string& server, size_t seed)
        : ChildProcess("ramvel-playtest", {"--room-server", server, "--seed", std::to_string(seed)}) {}

    // Each command is answered by one line, which must be read here, or the next reader would take
    // it for its own.
    void Do(const std::string& command) const {
        WriteLine(command);
        EXPECT_EQ(ReadLine(), R"({"ok": true})") << command;
    }

    // In two halves, so that the players' time passes side by side.
    void BeginWait(int milliseconds) const { WriteLine("wait " + std::to_string(milliseconds) + "\nlook"); }
    // BeginWait sent two commands, so two answers are due: the one for the wait is dropped and the
    // look is kept. Each BeginWait needs exactly one EndWait.
    void EndWait() {
        ReadLine();
        View = Json::parse(ReadLine());
    }

    bool IsIn(const std::string& state) const { return View["state"] == state; }

    // Matches a part of the text. The pointer leads into View and is good only until the next
    // EndWait replaces it; null means that no label matches.
    const Json* FindLabel(const std::string& part) const {
        for (const Json& label : View["labels"]) {
            if (label["text"].get<std::string>().find(part) != std::string::npos) return &label;
        }
        return nullptr;
    }

    void TapLabel(const std::string& text) const {
        const Json* label = FindLabel(text);
        ASSERT_TRUE(label) << text;
        Do("tap " + (*label)["x"].dump() + " " + (*label)["y"].dump());
    }

    // Sorted by id, so two devices that list their tanks in a different order can still be
    // compared one by one.
    std::map<std::string, Json> Tanks() const {
        std::map<std::string, Json> tanks;
        for (const Json& tank : View["tanks"]) tanks[tank["id"]] = tank;
        return tanks;
    }

    double TotalHp() const {
        double total = 0;
        for (const Json& tank : View["tanks"]) total += double(tank["hp"]);
        return total;
    }

    // As a set, so the order in which a device lists its bricks does not matter.
    std::set<Json> Bricks() const { return View["bricks"]; }

    /// A player's team is their place in the room.
    Json TankOfPlace(int place) const {
        // Other tanks can be on the same team, so the id must also begin like a guest's. Without
        // such a tank the result is null.
        for (const auto& [id, tank] : Tanks()) {
            if (id.starts_with(AccountModel::GuestPrefix) && tank["team"] == place) return tank;
        }
        return {};
    }

    Json View;
};

/// Tanks that are under way are a moment apart on two devices, which may be a tile.
bool Agree(const Player& a, const Player& b) {
    const auto isSameTank = [](const auto& one, const auto& other) {
        const auto &tank = one.second, &copy = other.second;
        // Tiles may differ by one on each axis: 4 and 5 agree, 4 and 6 do not. Id, team and hit
        // points must be equal.
        const auto isNear = [&](int axis) { return std::abs(int(tank["tile"][axis]) - int(copy["tile"][axis])) <= 1; };
        return one.first == other.first && tank["team"] == copy["team"] && tank["hp"] == copy["hp"] && isNear(0) &&
               isNear(1);
    };
    return std::ranges::equal(a.Tanks(), b.Tanks(), isSameTank) && a.Bricks() == b.Bricks();
}

class OnlineGames : public testing::Test {
protected:
    // Asks every player still in the list for a clean exit. One that has quit during the test must
    // be taken out of the list before this.
    void TearDown() override {
        for (Player& player : _players) EXPECT_EQ(player.Wait(), 0) << "errors are on standard error";
    }

    /// Lets time pass for everybody until the condition holds. The limit is in real time, and generous: nothing here
    /// counts on how fast the machine or the server is.
    template <class Condition>
    testing::AssertionResult Eventually(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
        while (std::chrono::steady_clock::now() < deadline) {
            for (Player& player : _players) player.BeginWait(100);
            for (Player& player : _players) player.EndWait();
            // Asked only when every View is new, so a condition may compare players with each
            // other.
            if (condition()) return testing::AssertionSuccess();
        }
        // The last look of every player goes into the message, since the processes themselves are
        // about to end.
        auto failure = testing::AssertionFailure();
        for (const Player& player : _players) failure << player.View.dump() << '\n';
        return failure;
    }

    template <class Condition>
    testing::AssertionResult EventuallyAll(Condition condition) {
        return Eventually([&] { return std::ranges::all_of(_players, condition); });
    }

    testing::AssertionResult EventuallyAllAreIn(const std::string& state) {
        return EventuallyAll([&](const Player& player) { return player.IsIn(state); });
    }

    testing::AssertionResult EventuallyAllAgree() {
        // Everybody is compared with the first player only. As a tile of difference is allowed,
        // two others may be two tiles apart and still pass.
        return EventuallyAll([&](const Player& player) { return Agree(_players.front(), player); });
    }

    /// They go from the cover into a room, one after the other.
    void Gather(size_t count) {
        while (_players.size() < count) _players.emplace_back(_server.Address(), _players.size());
        ASSERT_TRUE(EventuallyAll([](const Player& player) { return player.FindLabel("Ver."); }));
        for (const Player& player : _players) player.Do("enter online");
        ASSERT_TRUE(EventuallyAll(
            [](const Player& player) { return player.IsIn("GameLobbyState") && player.View["popups"].empty(); }));
        // The next one joins only when the one before is in the room, so a player's index here is
        // also their place there. The tests rely on this when they pair _players[place] with
        // TankOfPlace(place).
        for (const Player& player : _players) {
            player.TapLabel(JoinButton);
            ASSERT_TRUE(Eventually([&] { return player.IsIn("GameRoomState"); }));
        }
    }

    void StartBattle() {
        // The first to join starts the battle for the whole room, once the button is there.
        ASSERT_TRUE(Eventually([&] { return _players.front().FindLabel(StartButton); }));
        _players.front().TapLabel(StartButton);
    }

    RoomServerProcess _server;
    // Declared after the server, so the players are destroyed before it. A deque builds each one
    // in place and can drop the first without moving the others.
    std::deque<Player> _players;
};

TEST_F(OnlineGames, ThreePlayersAgreeOnAFightAndItGoesOnWhenTheMasterQuits) {
    // A failed ASSERT inside a helper returns from that helper only; this wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(Gather(3));
    ASSERT_NO_FATAL_FAILURE(StartBattle());
    ASSERT_TRUE(
        EventuallyAll([](const Player& player) { return player.Tanks().size() == 13 && player.FindLabel("X"); }));
    const size_t brickCount = _players[0].Bricks().size();

    // Everybody drives toward the middle for a while, firing.
    std::vector<Json> starts;
    for (int place = 0; place < 3; ++place) {
        starts.push_back(_players[place].TankOfPlace(place)["tile"]);
        // The start tile decides the direction: below x 15 the push is at -90, from 15 on at -230,
        // so both sides drive inward.
        const std::string push = std::string(starts[place][0] < 15 ? "-90" : "-230") + " -440";
        // The last press has finger 1, so the first finger keeps driving while the second fires.
        for (const std::string& command : {"press " + push, "move " + push, std::string("press 160 -440 1")}) {
            _players[place].Do(command);
        }
    }
    ASSERT_TRUE(EventuallyAll([&](const Player& player) {
        // Damaged, but with more than half left, so the two sizes of tank are not mixed up: 250
        // counts as hurt for 300 but not for 1000000.
        const auto isHurt = [&](float fullHp) {
            return std::ranges::any_of(
                player.View["tanks"], [&](const Json& tank) { return tank["hp"] < fullHp && tank["hp"] > fullHp / 2; });
        };
        return player.Bricks().size() < brickCount && isHurt(300) && isHurt(1000000);
    }));
    // Both fingers are lifted so that the tanks come to rest before their exact places are
    // compared.
    for (const Player& player : _players) {
        player.Do("release");
        player.Do("release 1");
    }
    ASSERT_TRUE(EventuallyAllAgree());

    // Tanks that stand still are on the same spot everywhere. Each device has its own camera, so measure between them.
    const auto layout = [](const Player& player) {
        // Four numbers, x and y of places 1 and 2 measured from place 0. A camera that is shifted
        // moves all three alike: 100 and 130 on one device, 400 and 430 on another, both give 30.
        std::vector<double> offsets;
        for (const int place : {1, 2}) {
            for (const char* axis : {"x", "y"}) {
                offsets.push_back(double(player.TankOfPlace(place)[axis]) - double(player.TankOfPlace(0)[axis]));
            }
        }
        return offsets;
    };
    ASSERT_TRUE(EventuallyAll([&](const Player& player) {
        return std::ranges::equal(layout(player), layout(_players[0]),
                                  [](double a, double b) { return std::abs(a - b) < 1; });
    }));
    for (int place = 0; place < 3; ++place) EXPECT_NE(_players[2].TankOfPlace(place)["tile"], starts[place]);

    // Noted while the first player is still there, as the last tile they drove to themselves.
    const Json abandoned = _players[0].TankOfPlace(0)["tile"];
    EXPECT_EQ(_players[0].Wait(), 0);
    // Indexes move down by one here: _players[0] is now the player of place 1, while
    // TankOfPlace(0) still means the tank of the one who quit.
    _players.pop_front();
    ASSERT_TRUE(EventuallyAll([&](const Player& player) { return player.TankOfPlace(0)["tile"] != abandoned; }));
    // Falling hit points show that the fight itself goes on, not just the movement.
    const double hpLeft = _players[0].TotalHp();
    ASSERT_TRUE(EventuallyAll([&](const Player& player) { return player.TotalHp() < hpLeft; }));
    ASSERT_TRUE(EventuallyAllAgree());

    // One of the two who remain leaves, which must not take the other out of the battle.
    _players[1].TapLabel("X");
    ASSERT_TRUE(Eventually([&] { return _players[1].IsIn("GameLobbyState"); }));
    EXPECT_TRUE(_players[0].IsIn("GameMultiPlayerState"));

    // One player is in the lobby and one in the battle, so losing the server is tested from both;
    // each must return to the cover.
    _server.SendSignal(SIGTERM);
    EXPECT_TRUE(EventuallyAllAreIn("GameCoverState"));
}

TEST_F(OnlineGames, ANinthPlayerGetsAnotherRoom) {
    // Eight fill the first room, so the last to join is put into another.
    ASSERT_NO_FATAL_FAILURE(Gather(9));
    ASSERT_NO_FATAL_FAILURE(StartBattle());
    ASSERT_TRUE(Eventually([&] {
        // The last player is left out, as the battle is not theirs; the other eight must all see
        // it alike.
        return std::all_of(_players.begin(), _players.end() - 1, [&](const Player& player) {
            return player.Tanks().size() == 18 && Agree(_players.front(), player);
        });
    }));
    EXPECT_TRUE(_players.back().FindLabel("遊戲室\n請等待"));
}

}  // namespace
}  // namespace Game
