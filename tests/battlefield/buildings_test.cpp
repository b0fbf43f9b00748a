/*
 * Checks how damage reaches the buildings of a battle map. Each test sketches a one-row map, posts
 * commands to a building's topic, then reads its frame, its tile and the messages it sent out.
 * Damage arrives as a local DamageCommand or as a RemoteMessage, and a guest in a room heeds only
 * the second.
 */
#include "battlefield/buildings.h"

#include "battlefield/collision.h"
#include "battlefield/probe.h"
#include "data/remote_message.h"
#include "support/battle_test.h"

namespace Game {
namespace {

class BuildingTest : public BattleTest {
protected:
    // Throws when no collider is left or when the first one is no building, so a test cannot go on
    // with the wrong object. The sketches therefore hold a single building.
    static AbstractBuilding& TheBuilding() {
        return dynamic_cast<AbstractBuilding&>(*CollisionManager::GetAllCollider(nullptr).at(0));
    }

    static void Hit(const std::string& topicId, float damage) {
        Post(topicId, DamageCommand{.DamageValue = damage, .Hitter = Make<Probe>(1, Vector2{})});
    }

    static void HearFromMaster(const std::string& topicId, float damage, bool isExplode) {
        RemoteMessage message{RemoteMessageType::BuildingIdle};
        message.Data.Set("rh", damage).Set("ie", isExplode);
        Post(topicId, message);
    }
};

TEST_F(BuildingTest, ABrickCrumblesFallsBelowOneHitPointAndFreesItsTileAtOnce) {
    const std::tuple<std::string, std::string, float> kinds[] = {{".b", "obj_redBrick_1_0", 12},
                                                                 {".s", "obj_sandBrick_1_0", 8},
                                                                 {".H", "obj_rockBrickH_1_0", 20},
                                                                 {".V", "obj_rockBrickV_1_0", 20}};
    for (const auto& [row, topicId, hp] : kinds) {
        StartBattleOn({row});
        const Weak<AbstractBuilding> brick = &TheBuilding();
        const auto& sent = Overhear<RemoteMessage>(Constants::ToAllTopicId);
        Step(3);
        EXPECT_EQ(brick->CurrentFrameIndex(), 0);

        // For ".b" this deals 11 of 12: one hit point is left, which shows the last frame but
        // still blocks the tile. The next 0.5 leaves 0.5, and anything below one counts as
        // destroyed.
        Hit(topicId, hp - 1);
        Step();
        EXPECT_EQ(brick->CurrentFrameIndex(), brick->TotalFrames() - 1);
        EXPECT_FALSE(Map().IsTileLocWalkable({1, 0}));

        Hit(topicId, 0.5f);
        // There is no step before these checks: tile and collider must go within the hit itself,
        // while the object may live on until the wait below.
        EXPECT_TRUE(Map().GetWalkableGrid().IsPassable({1, 0}));
        EXPECT_TRUE(CollisionManager::GetAllCollider(nullptr).empty());
        ASSERT_EQ(sent.size(), 2U);
        EXPECT_EQ(sent[0].Data.GetFloat("rh"), hp - 1);
        EXPECT_FALSE(sent[0].Data.GetBoolean("ie"));
        EXPECT_TRUE(sent[1].Data.GetBoolean("ie"));
        EXPECT_TRUE(WaitUntil([&] { return !brick; }));
    }
}

TEST_F(BuildingTest, OnAGuestsDeviceOnlyTheMastersWordCounts) {
    SitInRoom(2, false);
    StartBattleOn({"b"}, GamePlayMode::Multi);
    const std::string topicId = TheBuilding().TopicId();

    // None of the first three may count. Had a negative value healed the brick, the 11 that
    // follows would not bring it to its last frame.
    Hit(topicId, 99);
    HearFromMaster(topicId, -50, false);
    HearFromMaster(topicId, -50, true);
    HearFromMaster(topicId, 11, false);
    Step();
    ASSERT_TRUE(Map().HasBuilding({0, 0}));
    EXPECT_EQ(TheBuilding().CurrentFrameIndex(), TheBuilding().TotalFrames() - 1) << "a negative damage healed it";

    // The flag alone destroys it, even with zero damage.
    HearFromMaster(topicId, 0, true);
    EXPECT_FALSE(Map().HasBuilding({0, 0}));
}

TEST_F(BuildingTest, TheWallPassesItsDamageOnAndStands) {
    StartBattleOn({"W"});
    const auto& reports = Overhear<GameCommand>(Constants::QorGameTopicId);
    Hit("obj_castleWall_0_0", 5000);
    // A hit of zero sends no report, so the three hits give two reports and the second carries 2.
    Hit("obj_castleWall_0_0", 0);
    Hit("obj_castleWall_0_0", 2);
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[1].CastleWallAttacked, 2);
}

}  // namespace
}  // namespace Game
