/*
 * Follows states through entering, handling posts, delays and leaving. A Probe writes each event
 * to a log shared by the states of a test, and its public callbacks let the test act from inside a
 * handler or an exit. Start clears the log, so the first state's "enter" is absent from most
 * expectations.
 */
#include "framework/state_machine.h"

#include "framework/qor_timer.h"
#include "support/engine_test.h"

namespace QorLib {
namespace {

using Log = std::vector<std::string>;

struct Ping {
    static constexpr std::string_view DataType = "Ping";
};

struct Pong {
    static constexpr std::string_view DataType = "Pong";
};

/// Writes down what happens to it, and lets the test play its part.
class Probe : public State {
public:
    Probe(Log& log, std::string name, bool isTimeAware = true) : State(isTimeAware), _log(log), _name(std::move(name)) {
        // Only Ping gets a handler; a Pong reaches the state without one and still ends in
        // OnAfterDispatch.
        Bind(&Probe::ProcessPing);
    }

    using State::CancelDelay, State::Delay, State::Goto, State::Hold, State::Repeat;
    virtual void Knock() { Note("knock"); }
    void Note(const std::string& what) { _log.push_back(_name + " " + what); }

    // Retain keeps the current state, while returning another state switches to it.
    std::function<Ref<IState>()> OnPing = [] { return Retain; };
    Callback WhenLeft = [] {};

private:
    Ref<IState> ProcessPing(const Ping&) { return OnPing(); }
    void OnEnter() override { Note("enter"); }
    void OnAfterDispatch(const PostPackage&) override { Note("after"); }
    void OnExit() override {
        Note("exit");
        WhenLeft();
    }

    Log& _log;
    std::string _name;
};

class StateMachines : public EngineTest {
protected:
    void Start(const Ref<State>& first) {
        _machine = Make<StateMachine>(first);
        _machine->Start();
        _log.clear();
    }
    void Post(PostData data) { _machine->ProcessTrigger({data}); }

    Log _log;
    Ref<Probe> _a = Make<Probe>(_log, "a");
    Ref<StateMachine> _machine;
};

TEST_F(StateMachines, AnAnswerSwitchesBeforeThePostReturns) {
    Start(_a);
    _a->Delay([&] { _a->Note("flagged"); }, 1000, true);
    _a->Delay([&] { _a->Note("dropped"); }, 1000);
    _a->OnPing = [&] { return Make<Probe>(_log, "b"); };
    Post(Pong{});
    Post(Ping{});
    // The delay set with true is run early on leaving, before the exit, and the other one is
    // discarded.
    EXPECT_EQ(_log, (Log{"a after", "a after", "a flagged", "a exit", "b enter"}));
}

TEST_F(StateMachines, ADelayThatLeavesItsStateEndsTheTickAndEverythingTheStateHolds) {
    Start(_a);
    _a->Repeat([&] { _a->Note("repeat"); });
    // 30 ms takes two frames. Leaving then ends the tick at once, so the next delay is lost
    // although it is due as well, and the held timer and the guarded callback fall silent.
    _a->Delay([&] { _a->Goto(Make<Probe>(_log, "b")); }, 30);
    _a->Delay([&] { _a->Note("too late"); }, 30);
    _a->Hold(QorTimer::DelayFrame([&] { _a->Note("timer"); }, 3));
    auto callback = _a->Guard([&] { _a->Note("callback"); });
    Step(5);
    callback();
    EXPECT_EQ(_log, (Log{"a repeat", "a exit", "b enter"}));
}

TEST_F(StateMachines, AMachineThatEndsOnTheWayEntersNothingMore) {
    for (const bool endsInHandler : {true, false}) {
        _a = Make<Probe>(_log, "a");
        Start(_a);
        // In the first round this runs while the machine is already being disposed of, and must
        // not cause a second exit.
        _a->WhenLeft = [&] { _machine.DisposeAndReset(); };
        _a->OnPing = [&] {
            if (endsInHandler) _machine->Dispose();
            return Make<Probe>(_log, "b");
        };
        Post(Ping{});
        Step();
        EXPECT_EQ(_log, (endsInHandler ? Log{"a exit"} : Log{"a after", "a exit"}));
    }
}

TEST_F(StateMachines, ADelayIsKeyedByItsMemberAndAnOverrideSharesTheKey) {
    struct Louder : Probe {
        using Probe::Probe;
        void Knock() override { Note("KNOCK"); }
    };
    const auto louder = Make<Louder>(_log, "l");
    Start(louder);
    // Five frames are about 83 ms. The second Delay shares the key and restarts the wait, so
    // nothing is due after ten frames, and the eleventh is the sixth since the restart: 100 ms.
    louder->Delay(&Probe::Knock, 100);
    Step(5);
    louder->Delay(&Louder::Knock, 100);
    Step(5);
    EXPECT_EQ(_log, Log{});
    Step();
    EXPECT_EQ(_log, Log{"l KNOCK"});

    louder->Delay(&Louder::Knock, 0);
    // Cancelling through the base member removes the delay set through the override.
    louder->CancelDelay(&Probe::Knock);
    Step();
    EXPECT_EQ(_log.size(), 1);
}

TEST_F(StateMachines, RepeatsDoNotCatchUpAndOnlyTimeAwareStatesTick) {
    Start(_a);
    _a->Repeat(&Probe::Knock, 40);  // Three frames.
    Step(60);
    // 60 frames / 3 = 20. Catching up would give 1000 ms / 40 ms = 25.
    EXPECT_EQ(_log.size(), 20);

    const auto timeless = Make<Probe>(_log, "t", false);
    timeless->Delay(&Probe::Knock, 0);
    Start(timeless);  // The first machine is let go undisposed, and stops with the frame.
    Step(60);
    EXPECT_EQ(_log, Log{});
}

TEST_F(StateMachines, AnErrorCostsOneTickAndNotTheGame) {
    Start(_a);
    _a->Delay([] { throw std::runtime_error("on purpose"); }, 0);
    // The error ends its tick before this delay has its turn; a later tick runs it, once.
    _a->Delay(&Probe::Knock, 0);
    Step(3);
    ExpectErrors(1);
    EXPECT_EQ(_log, Log{"a knock"});
}

TEST_F(StateMachines, AnErrorOnTheWayOutStillLeadsToTheNextState) {
    Start(_a);
    _a->WhenLeft = [] { throw std::runtime_error("on purpose"); };
    // The caller gets the error, but only after the next state has been entered.
    EXPECT_THROW(_a->Goto(Make<Probe>(_log, "b")), std::runtime_error);
    Post(Pong{});
    EXPECT_EQ(_log, (Log{"a exit", "b enter", "b after"}));
}

TEST_F(StateMachines, AMachineWhoseOwnerFailedToBeMadeIsNeverTicked) {
    struct Owner : Object {
        explicit Owner(Probe* first) : Machine(Make<StateMachine>(first)) {
            Machine->Start();
            throw std::runtime_error("on purpose");
        }
        Ref<StateMachine> Machine;
    };
    _a->Repeat(&Probe::Knock);
    // Made inside a timer, so that the constructor's error goes to the frame loop, where
    // ExpectErrors finds it. The machine had started by then, and the repeat must not knock.
    const Handle timer = QorTimer::DelayFrame([&] { Make<Owner>(_a); }, 1);
    Step(2);
    ExpectErrors(1);
    EXPECT_EQ(_log, Log{"a enter"});
}

}  // namespace
}  // namespace QorLib
