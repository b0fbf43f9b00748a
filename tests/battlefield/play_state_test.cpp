/*
 * Takes a battle through entering, playing and leaving, and checks what happens to the fade, the
 * tank order, the live object count and the shared clock. The fixture enters a state and moves
 * time on by frames or milliseconds, after which the tests read singletons such as the stage root,
 * or messages they overheard. Clock answers and requests are posted to the topic "_timeManager_",
 * as if other players had sent them.
 */
#include "battlefield/base_game_play_state.h"
#include "battlefield/collision.h"
#include "battlefield/game_duration_manager.h"
#include "battlefield/pilot/ai_pilot.h"
#include "data/account_manager.h"
#include "data/remote_message.h"
#include "support/battle_test.h"

namespace Game {
namespace {

using PlayStateTest = BattleTest;

// Adds nothing to the base class, so the fade that the test sees is the base's own.
class FadingState final : public BaseGamePlayState {
public:
    explicit FadingState(QorGame& game) : BaseGamePlayState(game) {}
};

TEST_F(PlayStateTest, TheGameFadesInAfterAPauseAndIsNeverLeftDark) {
    Enter<FadingState>();
    Wait(180);
    EXPECT_EQ(Root().Alpha(), 0);
    Step(7);
    EXPECT_GT(Root().Alpha(), 0);
    EXPECT_LT(Root().Alpha(), 1);
    Step(8);
    EXPECT_EQ(Root().Alpha(), 1);

    // This time the state is left while the screen is still dark, so leaving has to set the alpha
    // back to 1 itself.
    Enter<FadingState>();
    EXPECT_EQ(Root().Alpha(), 0);
    EnterBlank();
    EXPECT_EQ(Root().Alpha(), 1);
}

TEST_F(PlayStateTest, LowerTanksAreDrawnInFront) {
    StartBattleOn({".", ".", "."});
    const auto low = AddIdleTank(0, {0, 0});
    const auto high = AddIdleTank(0, {0, 2});
    const auto middle = AddIdleTank(0, {0, 1});
    Step(5);
    // The highest tank comes first and the lowest last. The tanks were added low, high, middle, so
    // neither the order of adding nor its reverse would pass.
    EXPECT_EQ(CollisionManager::GetAllTanks(nullptr, false), (std::vector<IBattleKey*>{high, middle, low}));
}

TEST_F(PlayStateTest, ABattleLeftInFullSwingLeavesNoObjectBehind) {
    EnterBlank();
    Step();
    // Counted in the same blank state that the test ends in, so that the two counts can be
    // compared.
    const int before = Object::LiveCount();

    StartBattle();
    {
        // The inner scope drops this handle before the final count, as it could otherwise keep the
        // tank alive.
        const auto mine = AddMyTank({10, 15});
        for (int team = 1; team < 6; ++team) AddTank(Make<AiPilot>(team), {10 + team, 14});
        StartPlay();
        Wait(4000);
        // The topic ends in the tile's column and row. The missing brick then proves that the
        // battle was really at work before it is left.
        Post("obj_redBrick_5_3", DamageCommand{.DamageValue = 99, .Hitter = mine});
        ASSERT_FALSE(Map().HasBuilding({5, 3}));
    }
    EnterBlank();
    Step();

    EXPECT_EQ(Object::LiveCount(), before);
    EXPECT_FALSE(TileMapManager::Exists() || Me::Exists() || GameDurationManager::Exists());
}

TEST_F(PlayStateTest, TheClockStartsWithPlayAndAsksAgainOnceEverybodyHasAnswered) {
    SitInRoom(3, true);
    const auto& sent = Overhear<RemoteMessage>(Constants::ToAllTopicId);
    const auto answer = [](const std::string& from, const std::string& to) {
        RemoteMessage message{RemoteMessageType::GameDurationSyncReturn};
        message.Data.Set("diff", int64_t{5}).Set("from", from).Set("to", to);
        Post("_timeManager_", message);
    };
    Wait(500);
    StartBattleOn({"."}, GamePlayMode::Multi);
    const std::string me = AccountManager::Mine().userId;

    // Neither the repeated answer from ann nor bob's answer to somebody else completes the round.
    // It takes bob's answer to this player, and the next request then goes out between 4900 and
    // 5100 ms of play.
    answer("ann", me);
    answer("ann", me);
    answer("bob", "ann");
    Wait(3000);
    EXPECT_NEAR(GameDurationManager::Instance().CurrentDuration(), 3000, 1);
    answer("bob", me);
    Wait(1900);
    ASSERT_EQ(sent.size(), 1U);
    Wait(200);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[1].Data.GetString("by"), me);

    RemoteMessage request{RemoteMessageType::GameDurationSyncRequest};
    request.Data.Set("reqCd", GameDurationManager::Instance().CurrentDuration() + 70).Set("by", std::string("bob"));
    Post("_timeManager_", request);
    // The difference is the own clock minus the asker's, so an asker who is 70 ms ahead gets -70.
    EXPECT_EQ(sent.back().Data.GetLong("diff"), -70);
    EXPECT_EQ(sent.back().Data.GetString("to"), "bob");

    for (int i = 0; i < 1000; ++i) Post("_timeManager_", request);
    // Two own requests and one answer were there before, so only seven of the thousand are
    // answered. That makes eight answers within one frame, and the next Step allows more.
    EXPECT_EQ(sent.size(), 10U) << "a flood of requests is not answered with a flood";
    Step();
    Post("_timeManager_", request);
    EXPECT_EQ(sent.size(), 11U);
}

}  // namespace
}  // namespace Game
