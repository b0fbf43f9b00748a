#include <benchmark/benchmark.h>

#include "display/stateful_object.h"
#include "framework/engine.h"
#include "platform/headless/headless_platform.h"

namespace Game {
namespace {

struct Ping {
    static constexpr std::string_view DataType = "Ping";
};

/// Posts to a neighbour in every frame.
class ChattyState final : public State {
public:
    ChattyState(StatefulObject& owner, std::string neighbour) : _owner(owner), _neighbour(std::move(neighbour)) {
        Bind(&ChattyState::ProcessPing);
    }

private:
    Ref<IState> ProcessPing(const Ping&) { return Retain; }
    Ref<IState> OnEnterTime() override {
        _owner.Send(_neighbour, Ping{});
        return Retain;
    }

    StatefulObject& _owner;
    std::string _neighbour;
};

void FrameOfMachinesAndPosts(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine;
    const int64_t count = state.range(0);
    std::vector<Ref<StatefulObject>> objects;
    for (int64_t i = 0; i < count; ++i) {
        StatefulObject& object = *objects.emplace_back(Make<StatefulObject>(std::to_string(i)));
        object.Activate(Make<ChattyState>(object, std::to_string((i + 1) % count)));
    }
    for (auto _ : state) engine.Step();
    state.SetComplexityN(count);
}
BENCHMARK(FrameOfMachinesAndPosts)->RangeMultiplier(10)->Range(10, 10'000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace Game
