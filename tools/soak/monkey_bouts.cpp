// Lets the monkey loose in every mode, and checks that the game is none the worse for it.

#include <algorithm>
#include <csignal>
#include <deque>
#include <map>

#include <fmt/core.h>

#include "playtest/castle_robot.h"
#include "playtest/castle_steps.h"
#include "shell/triggers.h"
#include "soak/monkey.h"
#include "soak/soak.h"
#include "support/child_process.h"

namespace Game::Soak {
namespace {

enum class Ground { NewSave, RichSave, Story, FreeBattle, ModestSave, Armed, Online };

/// The seed chooses among these, so that a bout can be repeated alone.
constexpr Ground Rotation[] = {Ground::NewSave,    Ground::RichSave, Ground::Story,    Ground::ModestSave,
                               Ground::FreeBattle, Ground::Armed,    Ground::RichSave, Ground::Online};

constexpr int DefaultBouts = 104;
constexpr int BoutFrames = 10'000;
constexpr int Guests = 3;
/// The online game runs at the server's pace.
constexpr int GuestFrames = 4000;
constexpr int WeaponTiles = 7;
constexpr int MostTriesToGetHome = 2000;
/// Long enough for every effect and notice to end.
constexpr int SettlingMs = 5000;

constexpr const char* Cover = "GameCoverState";
constexpr const char* Room = "GameRoomState";

/// Raises an error when two pieces share a tile.
std::string LayoutOf(const GameView& view) {
    std::map<std::pair<int, int>, std::string> pieces;
    const auto put = [&](Vector2Int tile, const std::string& piece) {
        Require(pieces.try_emplace({tile.x, tile.y}, piece).second, "two pieces on one tile in " + ToJson(view));
    };
    for (const TankView& tank : view.Tanks) put(tank.Tile, "tank");
    for (const WeaponView& weapon : view.Weapons) put(weapon.Tile, fmt::format("{} x{}", weapon.Id, weapon.Slots));

    std::string layout;
    for (const auto& [tile, piece] : pieces) layout += fmt::format(" {} at {},{};", piece, tile.first, tile.second);
    return layout;
}

class Bout {
public:
    Bout(Ground ground, const PlaytestOptions& options)
        : _ground(ground), _game(options), _monkey(_game, options.Seed) {
        _game.WaitForCover();
        const int mission = static_cast<int>(options.Seed % 49) + 1;
        // A rich save's battles are lost quickly, which leaves the time to the store and the garage.
        if (ground == Ground::RichSave) ArrangeSave(1'000'000, 47);
        if (ground == Ground::ModestSave) ArrangeSave(5000, mission);
        if (ground == Ground::Armed) ArrangeSave(100'000, mission);
        _objectsOnCover = SettledObjects();
        if (ground == Ground::Armed) Arm();
    }

    void Play(int frames) {
        const int64_t end = _game.Look().Frame + frames;
        for (GameView view = _game.Look(); view.Frame < end; view = _game.Look()) {
            if (view.State == Cover && view.Popups.empty()) Reenter();
            _monkey.Act();
            _framesIn[view.Screen.empty() ? view.State : view.Screen] += _game.Look().Frame - view.Frame;
        }
        _monkey.LiftFingers();
    }

    /// To the hub or the cover, or until the state of that name.
    void GoHome(const std::string& orTo = "") {
        // Twice in a row, because a fade that has begun may yet lead away.
        for (int tries = 0; (_monkey.HeadHome() || _monkey.HeadHome()) && _game.Look().State != orTo; ++tries) {
            if (tries == MostTriesToGetHome) throw std::runtime_error("no way home from " + ToJson(_game.Look()));
        }
    }

    /// A hub that has been played in must hold what a fresh one for the same save holds, and so must the cover.
    void CheckHealth() {
        if (_game.Look().State != Cover) {
            const int used = SettledObjects();
            const std::string layout = LayoutOf(_game.Look());
            Triggers::Instance().TriggerExitGame();
            CastleSteps::EnterCastle(_game);
            const int fresh = SettledObjects();
            // Every tank keeps the launcher of a weapon taken to the garage, with its clip, until the next is equipped.
            const int tanks = static_cast<int>(_game.Look().Tanks.size());
            const int spareClips = std::clamp((used - fresh) / tanks, 0, WeaponTiles) * tanks;
            RequireLevel("at the hub", used - spareClips, fresh);
            const std::string saved = LayoutOf(_game.Look());
            Require(layout == saved, fmt::format("the hub shows{}\nbut the save has{}", layout, saved));
            Triggers::Instance().TriggerExitGame();
        }
        RequireLevel("on the cover", SettledObjects(), _objectsOnCover);
        Require(_game.ErrorCount() == 0, "an error has left a step");
    }

    /// Starts with the number of the monkey's frames.
    std::string Report() const {
        int64_t total = 0;
        std::string places;
        for (const auto& [place, frames] : _framesIn) {
            total += frames;
            places += fmt::format(" {} {}", place, frames);
        }
        return fmt::format("{} frames:{}", total, places);
    }

private:
    static void RequireLevel(const char* where, int objects, int expected) {
        Require(objects == expected, fmt::format("{} objects {}, not {}", objects, where, expected));
    }

    void ArrangeSave(int wealth, int mission) {
        _game.SetTutorialsDone();
        _game.SetGold(wealth);
        _game.SetTStones(wealth);
        _game.SetMission(mission);
    }

    /// Every kind of weapon button, and the tanks that fight differently.
    void Arm() {
        using namespace CastleSteps;
        EnterCastle(_game);
        OpenStore(_game);
        for (const char* weapon : {"Landmine", "Laser", "ChainBola", "TankAttacker", "NinjaAttacker"}) {
            Buy(_game, StoreTab::Weapons, weapon);
        }
        for (const char* tank : {"DefaultNinja", "DefaultSamurai"}) Buy(_game, StoreTab::Mercenaries, tank);
        LeaveStore(_game);
        CastleRobot::Deploy(_game);
    }

    int SettledObjects() {
        _game.Wait(SettlingMs);
        return _game.Look().Objects;
    }

    /// The monkey finds the castle's button by itself, but not the hidden ones.
    void Reenter() {
        const std::map<Ground, HiddenMode> modes = {{Ground::Story, HiddenMode::Story},
                                                    {Ground::FreeBattle, HiddenMode::FreeBattle},
                                                    {Ground::Online, HiddenMode::Online}};
        if (!modes.contains(_ground)) return;
        try {
            _game.Enter(modes.at(_ground));
        } catch (const std::runtime_error&) {
            // The cover is still coming in, or already on its way out.
        }
    }

    Ground _ground;
    Playtest _game;
    Monkey _monkey;
    int _objectsOnCover = 0;
    std::map<std::string, int64_t> _framesIn;
};

std::string PlayAlone(Ground ground, uint64_t seed) {
    Bout bout(ground, {.Seed = seed});
    bout.Play(BoutFrames);
    bout.GoHome();
    bout.CheckHealth();
    return bout.Report();
}

std::vector<std::string> PlayTogether(uint64_t seed) {
    RoomServerProcess server;
    std::deque<ChildProcess> guests;
    for (int index = 0; index < Guests; ++index) {
        guests.emplace_back("ramvel-soak", std::vector<std::string>{"guest", "--room-server", server.Address(),
                                                                    "--seed", std::to_string(seed * Guests + index)});
    }
    std::vector<std::string> reports;
    reports.reserve(guests.size());
    for (const ChildProcess& guest : guests) reports.push_back(guest.ReadLine());
    // A room's page has no way back: whoever waits there gets home when the connection ends.
    server.SendSignal(SIGTERM);
    Require(server.Wait() == 0, "the server has failed");
    for (ChildProcess& guest : guests) Require(guest.Wait() == 0, "a guest has failed");
    return reports;
}

}  // namespace

void RunGuest(const Options& options) {
    Bout bout(Ground::Online, {.Seed = options.Seed, .RoomServer = ParseAddress(options.RoomServer)});
    bout.Play(GuestFrames);
    bout.GoHome(Room);
    fmt::print("{}\n", bout.Report());
    bout.GoHome();
    bout.CheckHealth();
}

void RunMonkey(const Options& options) {
    int64_t frames = 0;
    const int bouts = options.Count.value_or(DefaultBouts);
    for (uint64_t seed = options.Seed; seed < options.Seed + bouts; ++seed) {
        fmt::print("seed {}\n", seed);
        const Ground ground = Rotation[seed % std::size(Rotation)];
        for (const auto& report :
             ground == Ground::Online ? PlayTogether(seed) : std::vector{PlayAlone(ground, seed)}) {
            fmt::print("  {}\n", report);
            frames += std::stoll(report);
        }
    }
    fmt::print("{} frames in {} bouts: no error, always a way home, no object left behind\n", frames, bouts);
}

}  // namespace Game::Soak
