// Fights a battle in the real window, on the desktop platform's own loop, and prints how well it kept up.

#include <chrono>
#include <cstdlib>

#include <fmt/core.h>

#include "battlefield/map/tile_map_manager.h"
#include "battles.h"
#include "framework/i18n.h"
#include "platform/desktop/desktop_platform.h"
#include "samples.h"
#include "scene/stage.h"
#include "shell/game_cover_state.h"
#include "shell/qor_game.h"
#include "support/process_usage.h"

namespace Game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Second = FrameClock::StepsPerSecond;
constexpr int BattleSteps = 30 * Second;

class WindowedGame {
public:
    explicit WindowedGame(const std::string& dataFolder)
        : _platform({.DataFolder = dataFolder, .ProbeHosts = {"127.0.0.1:1"}}) {}

    GameView Look() { return Describe(_game); }
    void Touch(TouchPhase phase, Vector2 position) { _platform.Controls().Report({0, phase, position}); }

    /// `play` comes before each step, with its number.
    void Run(
        int steps, const std::function<void(int)>& play = [](int) {}) {
        PictureGaps = {};
        auto lastPicture = Clock::now();
        int done = 0;
        const auto step = [&] {
            play(done);
            _game.Step();
            return ++done < steps;
        };
        _platform.Run(step, [&](DrawList& list) {
            const auto now = Clock::now();
            PictureGaps.Add(std::chrono::duration<double>(now - std::exchange(lastPicture, now)).count());
            Stage::Instance().Render(list);
        });
        if (done < steps || _game.GetEngine().ErrorCount() > 0) throw std::runtime_error("the run was spoilt");
    }

    void Stroke(Vector2 from, Vector2 to) {
        Run(3 * Second, [&](int step) {
            if (step < 3)
                Touch(std::array{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}[step], step ? to : from);
        });
    }

    Samples PictureGaps;

private:
    DesktopPlatform _platform;
    MainEntry _game;
};

/// Drags one weapon after another onto one defender after another.
void FightAtTheCastle(WindowedGame& game) {
    const GameView cover = game.Look();
    const LabelView* playButton = cover.FindLabel(I18N::Translate("RamvelMode"));
    if (!playButton) throw std::runtime_error("no way in");
    game.Stroke(playButton->Center, playButton->Center);
    const GameView hub = game.Look();
    game.Stroke({0, 120}, {0, -120});

    std::vector<Vector2> weapons;
    std::vector<Vector2> defenders;
    for (const WeaponView& weapon : hub.Weapons) weapons.push_back(CastleSteps::ScreenPositionOf(weapon.Tile));
    for (const TankView& tank : hub.Tanks) defenders.push_back(CastleSteps::ScreenPositionOf(tank.Tile));
    game.Run(BattleSteps, [&](int step) {
        constexpr int StepsPerLaunch = 30;
        const size_t launch = step / StepsPerLaunch;
        const Vector2 defender = defenders.at(launch / 2 % defenders.size());
        switch (step % StepsPerLaunch) {
            case 0: return game.Touch(TouchPhase::Began, weapons.at(launch % weapons.size()));
            case 20: return game.Touch(TouchPhase::Moved, defender);
            case 25: return game.Touch(TouchPhase::Ended, defender);
        }
    });
    if (game.Look().Screen != "GameRamvelPlayState") throw std::runtime_error("that was no battle");
}

void FightFreely(WindowedGame& game) {
    constexpr Vector2 FireButton{160, -440};
    auto& cover = dynamic_cast<GameCoverState&>(*QorGame::Instance().StatefulObj().CurrentState());
    if (!cover.ReleaseHiddenButton(GameCoverState::HiddenButton::FreeBattle)) throw std::runtime_error("no way in");
    game.Run(3 * Second);
    game.Touch(TouchPhase::Began, FireButton);
    game.Run(BattleSteps);
}

void Measure(const std::string& battle, const std::string& dataFolder) {
    WindowedGame game(dataFolder);
    while (game.Look().State != "GameCoverState") game.Run(Second);
    game.Run(2 * Second);
    (battle == "mission" ? FightAtTheCastle : FightFreely)(game);
    Samples& gaps = game.PictureGaps;
    fmt::print("{:.1f} steps/s, {:.1f} pictures/s, longest wait for a picture {:.0f} ms, peak {:.0f} MiB\n",
               (BattleSteps - 1) / gaps.Total(), gaps.Count() / gaps.Total(), gaps.Percentile(100) * 1000,
               PeakMebibytes(getpid()));
}

}  // namespace
}  // namespace Game

int main(int count, char** arguments) {
    try {
        const std::string task = count == 3 ? arguments[1] : "";
        if (task == "prepare") {
            Game::Playtest game({.DataFolder = arguments[2]});
            Game::PrepareBusiestMission(game);
        } else if (task == "mission" || task == "free-battle") {
            Game::Measure(task, arguments[2]);
        } else {
            throw std::runtime_error("takes prepare, mission or free-battle, and a data folder");
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ramvel-window-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
