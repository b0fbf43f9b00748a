#include <benchmark/benchmark.h>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/tank/tank_deco_config.h"
#include "battles.h"
#include "data/account_manager.h"
#include "data/tank_models.h"
#include "framework/game_camera.h"
#include "modes/base_tank_battle_state.h"
#include "platform/draw_list.h"
#include "samples.h"
#include "scene/stage.h"
#include "shell/qor_game.h"
#include "support/process_usage.h"

namespace Game {
namespace {

constexpr int Minute = 60'000;

/// Times the game's own frames by the processor's clock, and nothing that the robot does between them.
class TimedGame final : public Playtest {
public:
    TimedGame() { ForgetPeakMemory(); }

    void StartTiming() { Frames = Pictures = {}; }

    Samples Frames;
    /// Turning the scene into quads for the renderer.
    Samples Pictures;
    size_t MostQuads = 0;

private:
    void RunFrame() override {
        Frames.Time([&] { Playtest::RunFrame(); });
        Pictures.Time([&] { Stage::Instance().Render(_picture); });
        MostQuads = std::max(MostQuads, _picture.Quads.size());
    }

    DrawList _picture;
};

void Report(benchmark::State& state, TimedGame& game) {
    if (game.ErrorCount() > 0) return state.SkipWithError("errors have left the game's steps");
    state.SetIterationTime(game.Frames.Total());
    state.counters["frames"] = game.Frames.Count();
    state.counters["x_real_time"] = 1 / (game.Frames.Mean() * FrameClock::StepsPerSecond);
    state.counters["frame_p99_ms"] = game.Frames.Percentile(99) * 1000;
    state.counters["picture_p99_ms"] = game.Pictures.Percentile(99) * 1000;
    state.counters["most_quads"] = static_cast<double>(game.MostQuads);
    state.counters["peak_MiB"] = PeakMebibytes(getpid());
}

void Mission43(benchmark::State& state) {
    TimedGame game;
    PrepareBusiestMission(game);
    game.StartTiming();
    for (auto _ : state) {
        state.SetLabel(CastleRobot::Fight(game) ? "won" : "lost");
        Report(state, game);
    }
}
BENCHMARK(Mission43)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void FreeBattle(benchmark::State& state) {
    constexpr Vector2 FireButton{160, -440};
    TimedGame game;
    game.WaitForCover();
    game.Wait(1000);
    game.Enter(HiddenMode::FreeBattle);
    game.Wait(3000);
    game.Press(FireButton);
    game.StartTiming();
    for (auto _ : state) {
        game.Wait(5 * Minute);
        Report(state, game);
    }
}
BENCHMARK(FreeBattle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The free battle's city with any number of tanks. None falls and, as online, those out of view fire too.
class BrawlState final : public BaseTankBattleState {
public:
    explicit BrawlState(int tankCount) : BaseTankBattleState(QorGame::Instance()), _tankCount(tankCount) {}

private:
    void OnEnter() override {
        BaseTankBattleState::OnEnter();
        OpenBattlefield("bloodWallCity", GamePlayMode::Multi, GameCamera::DefaultCameraRate);
        const auto addTank = [&](IPilot& pilot) -> Tank& {
            const Vector2 start = TileMapManager::Current().CalcCenterPosOfTileLoc(DrawStartTile());
            return AddTank(pilot, start, WeaponSetModel::Default, TankDecoConfig::Default, SturdyHp);
        };
        FocusOn(addTank(AddMyPilot(AccountManager::Mine().userId, 0)), true);
        for (int i = 0; i < _tankCount; ++i) addTank(AddPilot<AiPilot>(i % ComputerTeamCount));
        StartPlayShortly();
    }

    const int _tankCount;
};

struct BrawlCost {
    double Frame = 0;
    double Picture = 0;
};

BrawlCost Brawl(int tankCount) {
    TimedGame game;
    game.WaitForCover();
    QorGame::Instance().StatefulObj().Goto(Make<BrawlState>(tankCount));
    game.Wait(5000);
    game.StartTiming();
    game.Wait(Minute);
    if (game.ErrorCount() > 0) throw std::runtime_error("errors have left the game's steps");
    return {game.Frames.Mean(), game.Pictures.Percentile(99)};
}

void TenTimesTheTanks(benchmark::State& state) {
    const auto tankCount = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const BrawlCost few = Brawl(tankCount);
        const BrawlCost many = Brawl(10 * tankCount);
        state.counters["few_frame_ms"] = few.Frame * 1000;
        state.counters["many_frame_ms"] = many.Frame * 1000;
        state.counters["many_picture_p99_ms"] = many.Picture * 1000;
        state.counters["cost_ratio"] = many.Frame / few.Frame;
    }
}
BENCHMARK(TenTimesTheTanks)->Arg(10)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Game
