/*
 * Checks nodes that turn towards a target by themselves, cut some coordinates to hundredths and
 * send messages under their own topic.
 */
#include "data/constants.h"
#include "data/remote_message.h"
#include "display/movable_nodes.h"
#include "support/engine_test.h"

namespace Game {
namespace {

struct Puck : MovableContainer {
    Puck() : MovableContainer(1.0f, nullptr, "puck") {}
};

using StatefulNodes = EngineTest;

TEST_F(StatefulNodes, TurnTheShortWayAndArriveForAnyPair) {
    // The third number is the smaller way round: from 195 down to 10 is 185, so going up takes
    // 175, and 725 to -5 is two full turns and 10.
    const std::tuple<float, float, float> cases[] = {
        {195, 10, 175}, {-170, 170, 20}, {270, 0, 90}, {725, -5, 10}, {-100, 400, 140}};
    for (const auto& [from, to, shortWay] : cases) {
        const auto puck = Make<Puck>();
        puck->SetRotation(from);
        puck->SetTargetRotation(to);
        float turned = 0;
        bool hasArrived = false;
        for (int frame = 0; frame < 60 && !hasArrived; ++frame) {
            const float before = puck->Rotation();
            hasArrived = puck->UpdateRealRotation(0.2f);
            // The remainder brings each change into -180 to 180, so passing from 359 to 1 counts
            // as 2. Summing absolute changes exposes a turn the long way or back and forth.
            turned += std::abs(std::remainder(puck->Rotation() - before, 360.0f));
        }
        EXPECT_TRUE(hasArrived) << from;
        EXPECT_NEAR(turned, shortWay, 1) << from;
    }
}

TEST_F(StatefulNodes, OnlyTheSingleCoordinateSettersCutToHundredths) {
    const auto puck = Make<Puck>();
    puck->SetPosition(12.349f, 0);
    // Cutting goes downwards and not towards zero, so -0.001 becomes -0.01. The x set before stays
    // uncut.
    puck->SetY(-0.001f);
    EXPECT_EQ(puck->GetPosition(), (Vector2{12.349f, -0.01f}));
}

TEST_F(StatefulNodes, MessagesToOtherPlayersCarryTheTopic) {
    std::optional<std::string> topic;
    // Has to listen before the message is sent. The topic stays unset if nothing arrives, which
    // fails the comparison below.
    const auto relay = Make<PostClient>(std::string(Constants::ToAllTopicId));
    relay->SetReceivePostFunction(
        [&](const PostPackage& post) { topic = post.Data.As<RemoteMessage>()->Data.GetString("DT_"); });
    Make<Puck>()->StatefulObj().Remote(RemoteMessage{RemoteMessageType::BuildingIdle});
    EXPECT_EQ(topic, "puck");
}

}  // namespace
}  // namespace Game
