/*
 * Tests the bridge between the game's messages and the events of the room service, in both
 * directions. What _tank sends with Remote must turn up in the room's Raised list, and
 * SendOutgoing then sends it off in batches. The other way, a test reports an event as if player 2
 * had raised it, and _received shows whether it got through to _tank. Anything badly formed has to
 * stop in between.
 */
#include "shell/remote_post_client.h"

#include <limits>

#include "data/remote_message.h"
#include "framework/time_utils.h"
#include "shell/shell_test.h"

namespace Game {
namespace {

using enum RemoteMessageType;

class Bridge : public ShellTest {
protected:
    Bridge() {
        EnterBlank();
        // Two players, because a device that is alone sends nothing.
        Rooms().Everybody = {{.Id = 1}, {.Id = 2}};
        _tank->ActivateWithoutStateMachine(this, &Bridge::Receive);
    }

    void Receive(const RemoteMessage& message) { _received.push_back(message); }

    // Addressed to the topic of _tank, so that a message let through is seen by Receive.
    static MapData ForTank() { return MapData().Set(RemoteMessage::DispatchTopic, std::string("x_T")); }

    // The envelope of a sound event: code 69, the kind as a number under RDT_ and the payload as a
    // nested map under RD_. The bad cases change one part of it at a time.
    static RoomEvent Event(RemoteMessageType kind, const MapData& payload) {
        return {.Code = 69,
                .SenderId = 2,
                .IsFromMaster = true,
                .Content = MapData().Set("RDT_", static_cast<int32_t>(kind)).SetMapData("RD_", payload)};
    }

    bool Passes(const RoomEvent& event) {
        _received.clear();
        Rooms().Report(&IRoomListener::OnEvent, event);
        return !_received.empty();
    }

    Ref<StatefulObject> _tank = Make<StatefulObject>("x_T");
    std::vector<RemoteMessage> _received;
};

TEST_F(Bridge, MessagesAreRaisedAtOnceAndSentTogetherEverySixthFrame) {
    Step(2);
    _tank->Remote(RemoteMessage{OperatingStatic, MapData().Set("x", 1.5f).Set("y", 2.f)});
    _tank->Remote(RemoteMessage{TankMainExplode, {}});
    // Both are raised before another frame has passed; only the sending waits.
    ASSERT_EQ(Rooms().Raised.size(), 2);
    WaitUntil([&] { return !Rooms().Requests.empty(); });
    EXPECT_EQ(TimeUtils::FrameNumber(), 7);
    Step(20);
    // Twenty more frames add no second request, since nothing new was raised.
    EXPECT_EQ(Rooms().Requests, std::vector<std::string>{"SendOutgoing"});

    // Feeds the payload just raised back in as another player's event, so writer and reader are
    // tested against each other. It carries the topic of _tank, which is why it comes back to it.
    ASSERT_TRUE(Passes(Event(OperatingStatic, *Rooms().Raised[0].Content.GetMapData("RD_"))));
    EXPECT_EQ(_received[0].Type, OperatingStatic);
    EXPECT_EQ(_received[0].Data.GetFloat("x"), 1.5f);
    EXPECT_EQ(Rooms().Raised[1].Code, 69);
    EXPECT_EQ(Rooms().Raised[1].Content.GetInt("RDT_"), 1);
}

TEST_F(Bridge, NothingLeavesADeviceThatIsAlone) {
    Rooms().Everybody.pop_back();
    _tank->Remote(RemoteMessage{TankMainExplode, {}});
    // Enough frames to pass the one in which a batch would have been sent.
    Step(7);
    EXPECT_TRUE(Rooms().Raised.empty());
    EXPECT_TRUE(Rooms().Requests.empty());
}

TEST_F(Bridge, OnlyWellFormedEventsReachTheGame) {
    constexpr float Infinite = std::numeric_limits<float>::infinity();
    const std::string hugeText(16'000, 'x');
    const auto missile = [](bool isStraight) { return ForTank().Set("px", 1.f).Set("py", 2.f).Set("ist", isStraight); };
    // The first case proves that _tank does hear such a message; without it, the refusals would
    // prove nothing. Types are taken strictly: an int 1 isn't accepted for the float 1. A
    // MissileFly needs tlx and tly only when ist is false, so the same two fields are enough in
    // one form and too few in the other.
    const std::tuple<const char*, RoomEvent, bool> cases[] = {
        {"sound", Event(TankMainOperating, ForTank().Set("syHp", 1.f)), true},
        {"missing field", Event(TankMainOperating, ForTank()), false},
        {"int for float", Event(TankMainOperating, ForTank().Set("syHp", 1)), false},
        {"infinite", Event(TankMainOperating, ForTank().Set("syHp", Infinite)), false},
        {"not a number", Event(TankMainOperating, ForTank().Set("syHp", std::nanf(""))), false},
        {"huge text", Event(GameDurationSyncRequest, ForTank().Set("reqCd", int64_t{}).Set("by", hugeText)), false},
        {"short form", Event(MissileFly, missile(true)), true},
        {"long form", Event(MissileFly, missile(false).Set("tlx", 1).Set("tly", 2)), true},
        {"long form cut short", Event(MissileFly, missile(false)), false},
        {"unknown kind", Event(RemoteMessageType{29}, ForTank()), false},
        {"negative kind", Event(RemoteMessageType{-1}, ForTank()), false},
        {"no topic", Event(TankMainExplode, {}), false},
        {"echo", Event(TankMainExplode, MapData().Set("DT_", std::string(Constants::ToAllTopicId))), false},
        {"no kind", {69, 2, true, MapData().SetMapData("RD_", ForTank().Set("syHp", 1.f))}, false},
        {"no payload", {69, 2, true, MapData().Set("RDT_", 1).Set("RD_", 5)}, false},
        {"other code", {70, 2, true, Event(TankMainExplode, ForTank()).Content}, false},
    };
    for (const auto& [name, event, passes] : cases) EXPECT_EQ(Passes(event), passes) << name;
    // Receiving must not raise anything, or two devices could go on answering each other.
    EXPECT_TRUE(Rooms().Raised.empty());
}

}  // namespace
}  // namespace Game
