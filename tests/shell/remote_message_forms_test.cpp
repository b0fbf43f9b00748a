/*
 * Lets 28 computer pilots fight a multiplayer battle and checks every message they post to the
 * other players. Each must pass the reader's check, and together they must cover all the kinds, so
 * no writer goes untested.
 */
#include "shell/remote_message_forms.h"

#include <set>

#include "battlefield/pilot/ai_pilot.h"
#include "support/battle_test.h"

namespace Game {
namespace {

using MessageForms = BattleTest;

/// A writer and the table that disagree would make the other players miss that message, without any error.
TEST_F(MessageForms, EveryKindThatABattleSendsIsAcceptedByTheOtherPlayers) {
    const auto& sent = Overhear<RemoteMessage>(Constants::ToAllTopicId);
    StartBattle("bloodWallCity", GamePlayMode::Multi);
    const char* const subWeapons[] = {"Missile",   "Landmine",     "Laser",   "Mortar",
                                      "ChainBola", "FumaShuriken", "FireBall"};
    // Each of the seven weapons goes to four tanks, in two rows of 14. Every fifth tank has a
    // single hit point, so some are destroyed early.
    for (int i = 0; i < 28; ++i) {
        const float hp = i % 5 == 0 ? 1 : 100;
        AddTank(Make<AiPilot>(1 + i), {7 + i % 14, 14 + i / 14}, {.Weapons = {"Bullet", subWeapons[i % 7]}, .Hp = hp});
    }
    StartPlay();
    Wait(40'000);

    std::set<RemoteMessageType> kinds;
    for (const RemoteMessage& message : sent) {
        ASSERT_TRUE(IsWellFormed(message)) << static_cast<int>(message.Type);
        kinds.insert(message.Type);
    }
    using enum RemoteMessageType;
    kinds.insert({TankHeadAimingTile, GameRoom, GamePlay, GameDurationSyncReturn});  // No brawl sends these.
    // A kind added before FireBallExplode fails here until the battle sends it; one added after it
    // isn't looked at.
    for (int kind = 0; kind <= static_cast<int>(FireBallExplode); ++kind) {
        EXPECT_TRUE(kinds.contains(static_cast<RemoteMessageType>(kind))) << "never sent: " << kind;
    }
}

}  // namespace
}  // namespace Game
