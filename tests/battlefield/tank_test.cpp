/*
 * Puts tanks on open ground and checks damage, rewards, energy, driving, weapons and the messages
 * that keep copies on other devices in step. Orders arrive through the player's pilot or as
 * commands and remote messages posted to the topic of a tank or its head. The results are read
 * from the tank, the map and the overheard messages. Whether a tank belongs to this player, the
 * computer or another player decides whose hits count here. An overheard list goes on growing, so
 * a test that checks it repeatedly has to clear it or count in totals.
 */
#include <algorithm>
#include <limits>

#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/tank/tank_deco_config.h"
#include "battlefield/tank/tank_main_states.h"
#include "data/remote_message.h"
#include "support/battle_test.h"

namespace Game {
namespace {

using enum RemoteMessageType;
using enum WeaponEquipIndex;

class Tanks : public BattleTest {
protected:
    void StartOnOpenGround(GamePlayMode mode = GamePlayMode::Single) {
        // Twelve columns by twenty rows, so the last tile is {11, 19}.
        StartBattleOn(MapSketch(20, std::string(12, '.')), mode);
    }
    Ref<Tank> AddOtherPlayer(int teamId, Vector2Int tile, const TankOptions& options = {}) {
        // The pilot's name is built from the team, such as "other1", so two players added to one
        // team would share it.
        return AddTank(Make<ProxyTankPilot>("other" + std::to_string(teamId), teamId), tile, options);
    }

    static TankPilot& MyPilot() { return Me::Instance().MyPilot(); }
    static void Hit(Tank& tank, float damage, ICollider* hitter) {
        // Goes through the tank's topic and not straight to ReduceHp, so the rules on whose hits
        // count are tested as well.
        Post(tank.TopicId(), DamageCommand{.DamageValue = damage, .Hitter = hitter});
    }
    static std::vector<RemoteMessageType> KindsOf(const std::vector<RemoteMessage>& messages) {
        std::vector<RemoteMessageType> kinds;
        for (const RemoteMessage& message : messages) kinds.push_back(message.Type);
        return kinds;
    }
};

TEST_F(Tanks, APlayerIsHurtByTheirOwnDeviceAndAComputerTankByTheShooters) {
    StartOnOpenGround(GamePlayMode::Multi);
    const auto mine = AddMyTank({1, 1});
    const auto other = AddOtherPlayer(1, {3, 1});
    const auto computer = AddTank(Make<AiPilot>(2), {5, 1});
    auto& sent = Overhear<RemoteMessage>(Constants::ToAllTopicId);

    // A player's tank loses hp only on its own device, and a computer tank only on the device of
    // whoever shot it. This way each hit is applied once, though every device sees it. Negative
    // damage, which would heal, and a hit without a hitter change nothing.
    const struct {
        Tank* Victim;
        Tank* Shooter;
        float Damage;
        bool IsApplied;
    } cases[] = {{mine, other, 3, true},      {other, mine, 3, false},  {computer, mine, 3, true},
                 {computer, other, 3, false}, {mine, other, -3, false}, {mine, nullptr, 3, false}};
    for (const auto& [victim, shooter, damage, isApplied] : cases) {
        const float before = victim->Hp();
        sent.clear();
        Hit(*victim, damage, shooter);
        EXPECT_FLOAT_EQ(victim->Hp(), isApplied ? before - damage : before);
        ASSERT_EQ(sent.size(), isApplied ? 1u : 0u);
        // The message carries the damage and not the hp that is left: 3, where the tank goes from
        // 100 to 97. When nothing was sent the loop does not run.
        for (const RemoteMessage& message : sent) EXPECT_EQ(message.Data.GetFloat("syHp"), damage);
    }
}

TEST_F(Tanks, OnlyThePlayersKillsEarnAndInTheCastleDefenceThoseOfTheWholeSide) {
    for (const GamePlayMode mode : {GamePlayMode::Single, GamePlayMode::Ramvel}) {
        StartOnOpenGround(mode);
        auto& news = Overhear<TankCommand>(Constants::QorGameTopicId);
        // 99 damage on 60 hp kills with one hit. This shooter is from team 2 and earns nothing in
        // either mode, while the next one shares the player's team 0 and earns in Ramvel mode
        // only.
        Hit(*AddIdleTank(1, {5, 5}, {.Hp = 60}), 99, AddIdleTank(2, {1, 1}));
        EXPECT_TRUE(news.empty());
        Hit(*AddIdleTank(1, {6, 6}, {.Hp = 60}), 99, AddIdleTank(0, {2, 2}));
        EXPECT_EQ(news.size(), mode == GamePlayMode::Ramvel ? 1u : 0u);

        Hit(*AddIdleTank(1, {7, 7}, {.Hp = 60}), 99, AddMyTank({3, 3}));
        ASSERT_FALSE(news.empty());
        // In Ramvel mode the list already holds the team mate's kill, so the player's own is the
        // last entry, not the first.
        const TankCommand& earned = news.back();
        EXPECT_EQ(std::tuple(earned.EarnedScore, earned.EarnedGold, earned.EarnedTStone, earned.EarnedRamvelExp),
                  std::tuple(216, 300, 10, 30));
        EXPECT_EQ(earned.VehiclePos, CenterOf({7, 7}));
    }
}

TEST_F(Tanks, TheCastlesDefendersPayNothingButItsAttackersCanBeHurt) {
    StartOnOpenGround(GamePlayMode::Ramvel);
    const auto defender = AddIdleTank(0, {1, 1}, {.Energy = 50});
    const auto enemy = AddIdleTank(1, {5, 1}, {.Energy = 50});
    for (Tank* tank : {defender.Get(), enemy.Get()}) {
        tank->ReduceHp(30);
        tank->ReduceEn(80);
    }
    // Both tanks were asked for the same losses, but the defender keeps everything. The enemy's
    // energy stops at 0, where 50 - 80 would give -30.
    EXPECT_EQ(std::pair(defender->Hp(), defender->En()), std::pair(100.0f, 50.0f));
    EXPECT_EQ(std::pair(enemy->Hp(), enemy->En()), std::pair(70.0f, 0.0f));

    // The mark takes the protection away, though the tank is still on team 0. The hp again stops
    // at 0, and ReduceHp returns true for the deadly hit.
    defender->MarkAsMyRamvelAttacker();
    EXPECT_TRUE(defender->ReduceHp(500));
    EXPECT_EQ(defender->Hp(), 0);
}

TEST_F(Tanks, EnergyGrowsFastestAtRestAndStopsAtAHundred) {
    StartOnOpenGround();
    const auto tank = AddMyTank({1, 1}, {.Energy = 10});
    const auto gainOver = [&](int frames) {
        const float before = tank->En();
        Step(frames);
        return tank->En() - before;
    };
    EXPECT_EQ(gainOver(17), 0) << "the turret has to rest first";
    // These frames get past the moment when the gain sets in, so that the next hundred are
    // measured at the full rate.
    Step(5);
    EXPECT_NEAR(gainOver(100), 11.11f, 0.01f);
    MyPilot().OperateMove(EightWay::Up);
    // A driving tank gains a quarter of what it gains at rest: 2.77 against 11.11 in a hundred
    // frames.
    EXPECT_NEAR(gainOver(100), 2.77f, 0.01f);
    MyPilot().OperateMove(EightWay::Center);
    // The tank has about 24 by now, so the wait has to bring some 76 more. The exact 100
    // afterwards shows that the growth is capped.
    Wait(13'000);
    EXPECT_EQ(tank->En(), 100);
}

TEST_F(Tanks, DrivesAtItsSpeedTimesItsRatesAndHoldsOnlyTheTileItIsOn) {
    StartOnOpenGround();
    const auto tank = AddMyTank({5, 1});
    // A rate set again under the same name replaces the old one, and different names multiply.
    // What remains is 2 * 0.75 = 1.5, whereas keeping both boosts would give 4.5.
    tank->AddSpeedRate("boost", 3);
    tank->AddSpeedRate("boost", 2);
    tank->AddSpeedRate("mud", 0.75f);
    tank->AddSpeedRate("gone", 9);
    tank->RemoveSpeedRate("gone");
    Step();
    EXPECT_TRUE(Map().HasTank({5, 1}));

    MyPilot().OperateMove(EightWay::Up);
    Wait(2000);
    EXPECT_NEAR(tank->Y() - CenterOf({5, 1}).y, 2000 * Constants::UnitSpeed * 1.5f, 8);
    EXPECT_NEAR(tank->Body().Rotation(), -90, 1);
    EXPECT_FALSE(Map().HasTank({5, 1}));
    // A tile is 80 points high, so the drive of about 480 points leads six tiles up, from row 1 to
    // row 7. Only the tile under the tank is marked, and Dispose has to clear that mark too.
    EXPECT_TRUE(Map().HasTank({5, 7}));
    tank->Dispose();
    EXPECT_FALSE(Map().HasTank({5, 7}));
}

TEST_F(Tanks, AWreckLeavesTheMapAtOnceButWaitsForItsLastShot) {
    StartOnOpenGround();
    const auto tank = AddIdleTank(1, {2, 2}, {.Weapons = {"Bullet", "Landmine"}, .Hp = 1});
    const auto shooter = AddMyTank({10, 18});
    Wait(1600);
    // The landmine must be out before the hit, since a shot still alive is what delays the end of
    // the wreck.
    Post(tank->TopicId(), TankCommand{.LaunchedEquipmentIndex = Sub01});
    // Listening starts after the launch, so the explosion is the only message expected.
    auto& sent = Overhear<RemoteMessage>(Constants::ToAllTopicId);

    Hit(*tank, 1, shooter);
    EXPECT_EQ(KindsOf(sent), std::vector{TankMainExplode});
    EXPECT_FALSE(tank->IsOnDisplay());
    EXPECT_FALSE(Map().HasTank({2, 2}));
    EXPECT_EQ(Device().Audio().TimesPlayed("Audio/snd_explode"), 1);

    Wait(3000);
    // The tank is off the display and the map, but its object stays in this state while the
    // landmine exists.
    EXPECT_TRUE(dynamic_cast<TankMainDestroyedState*>(tank->StatefulObj().CurrentState()));
    ASSERT_TRUE(WaitUntil([&] { return !tank->Head().HasLaunchedAmmo(); }, 120'000));
    // Once the last shot has gone, the wreck gets two frames to notice it and dispose of itself.
    Step(2);
    EXPECT_TRUE(tank->IsDisposed());
}

TEST_F(Tanks, ADestroyedTankGoesWithoutABang) {
    StartOnOpenGround();
    const auto tank = AddIdleTank(1, {2, 2});
    // Unlike death by damage, this is over within one frame and without the explosion sound.
    tank->TriggerDestroy();
    Step();
    EXPECT_TRUE(tank->IsDisposed());
    EXPECT_EQ(Device().Audio().TimesPlayed("Audio/snd_explode"), 0);
}

TEST_F(Tanks, AnAimedWeaponHoldsTheTankUntilItsShotHasEnded) {
    // Each row has a weapon, the message that announces its way of aiming and the command that
    // fires it. Two of the commands name the main slot although the weapon sits in Sub01, because
    // during an aim the main trigger fires the aimed weapon.
    const struct {
        const char* Weapon;
        RemoteMessageType Aiming;
        TankCommand Trigger;
    } cases[] = {
        {"Laser", TankHeadAimingCross, {.Direction = EightWay::LeftUp}},
        {"ChainBola", TankHeadAimingDirection, {.LaunchedEquipmentIndex = Main, .AimingPosition = Vector2{440, 900}}},
        {"Mortar", TankHeadAimingRadius, {.LaunchedEquipmentIndex = Main, .AimingPosition = Vector2{440, 900}}},
    };
    for (const auto& [weapon, aiming, trigger] : cases) {
        SCOPED_TRACE(weapon);
        StartOnOpenGround();
        Wait(15'000);
        const auto tank = AddMyTank({5, 5}, {.Weapons = {"Bullet", weapon}});
        auto& sent = Overhear<RemoteMessage>(Constants::ToAllTopicId);

        MyPilot().OperateLaunchSubWeapon(Sub01);
        // A second press of the same button gives up the aim. The tank was locked when the aim
        // began, so giving up must send both the release of the tank and the ready message of the
        // head.
        MyPilot().OperateLaunchSubWeapon(Sub01);
        EXPECT_EQ(KindsOf(sent), (std::vector{aiming, OperatingLock, OperatingStatic, TankHeadReady})) << "given up";
        EXPECT_FALSE(tank->Head().HasLaunchedAmmo());

        MyPilot().OperateLaunchSubWeapon(Sub01);
        Post(tank->TopicId(), trigger);
        EXPECT_EQ(tank->Head().Equipment(Sub01)->LaunchedAmmoCount(), 1);
        // The aim point (440, 900) lies straight above the tank's centre (440, 440), which gives
        // -90. The Laser's LeftUp ends at the same rotation.
        EXPECT_FLOAT_EQ(tank->Head().Rotation(), -90);
        // Both orders come while the shot is still out and must be dropped, not kept for later.
        // Otherwise the tank would have left its tile or the launch count would be 2.
        MyPilot().OperateMove(EightWay::Right);
        MyPilot().OperateLaunchMainWeapon({});
        EXPECT_TRUE(WaitUntil([&] { return tank->Head().IsReadyToFire(); }));
        EXPECT_EQ(tank->GetPosition(), CenterOf({5, 5}));
        EXPECT_EQ(tank->Head().LaunchCount(), 1);

        // The same order now works, which shows that the lock has been lifted.
        MyPilot().OperateMove(EightWay::Right);
        Wait(600);
        EXPECT_EQ(tank->CurrentLocation(), (Vector2Int{6, 5}));
    }
}

TEST_F(Tanks, AnAimCutShortLeavesTheTankFreeToDrive) {
    // Two ways to lose an aim without firing: the tank is shut down and rebooted, or its weapons
    // are exchanged. Each also presses the main trigger, which must not launch the abandoned shot.
    const std::function<void(Tank&)> interruptions[] = {
        [](Tank& tank) {
            tank.Shutdown();
            MyPilot().OperateLaunchMainWeapon({});
            tank.Reboot();
        },
        [](Tank& tank) {
            tank.Head().SetEquipments({.weapons = {"Bullet"}});
            MyPilot().OperateLaunchMainWeapon({});
        },
    };
    for (const auto& interrupt : interruptions) {
        StartOnOpenGround();
        Wait(2500);
        const auto tank = AddMyTank({5, 5}, {.Weapons = {"Bullet", "Mortar"}});
        MyPilot().OperateLaunchSubWeapon(Sub01);
        // Makes sure that the aim has begun, as there would be nothing to interrupt otherwise.
        ASSERT_FALSE(tank->Head().IsReadyToFire());
        interrupt(*tank);
        EXPECT_EQ(tank->Head().LaunchCount(), 0);
        EXPECT_TRUE(tank->Head().IsReadyToFire());
        MyPilot().OperateMove(EightWay::Right);
        Wait(600);
        EXPECT_EQ(tank->CurrentLocation(), (Vector2Int{6, 5}));
    }
}

TEST_F(Tanks, TheTurretsRotationIsSentOnlyWhenItHasChangedEnough) {
    StartOnOpenGround();
    AddMyTank({5, 5});
    auto& sent = Overhear<RemoteMessage>(Constants::ToAllTopicId);
    // The change is measured from the rotation last sent, not from the last turn. 29 is too little
    // from 0, and 40 is sent. 65 is only 25 away from 40, but 70 is 30 away and is sent, though
    // the last turn was just 5. The second number is the total so far, as the list is not cleared.
    for (const auto& [rotation, total] : {std::pair{29.0f, 0u}, {40.0f, 1u}, {65.0f, 1u}, {70.0f, 2u}}) {
        MyPilot().OperateHeadRotation(rotation);
        Wait(5100);
        EXPECT_EQ(sent.size(), total) << rotation;
    }
}

TEST_F(Tanks, ACopyOnAnotherDeviceReplaysWhatTheTankSends) {
    StartOnOpenGround(GamePlayMode::Multi);
    Wait(2500);
    const TankOptions options{.Weapons = {"Bullet", "Mortar"}};
    const auto mine = AddMyTank({2, 2}, options);
    // Starts seven tiles away in both directions, so it can match the other tank's position only
    // by taking it from the messages.
    const auto copy = AddOtherPlayer(0, {9, 9}, options);
    const auto enemy = AddIdleTank(1, {11, 19});
    auto& sent = Overhear<RemoteMessage>(Constants::ToAllTopicId);
    const auto relayAndCompare = [&](int ms) {
        // Taking the whole list out empties it for the next round, and posting to the copy cannot
        // change the list that the loop walks through.
        for (const RemoteMessage& message : std::exchange(sent, {})) {
            // Each message names the topic it was meant for. Those for the tank go to the copy's
            // tank, those for the head to the copy's head, and others are dropped.
            const auto topic = message.Data.GetString(RemoteMessage::DispatchTopic);
            if (topic == mine->TopicId()) Post(copy->TopicId(), message);
            if (topic == mine->Head().TopicId()) Post(copy->Head().TopicId(), message);
        }
        // Checked before any time passes, because the copy must take over the readiness as soon as
        // it gets the messages.
        EXPECT_EQ(copy->Head().IsReadyToFire(), mine->Head().IsReadyToFire());
        Wait(ms);
        EXPECT_LT(Distance(copy->GetPosition(), mine->GetPosition()), 3);
        EXPECT_EQ(copy->Head().LaunchCount(), mine->Head().LaunchCount());
        EXPECT_EQ(copy->Hp(), mine->Hp());
    };

    MyPilot().OperateMove(EightWay::Up);
    relayAndCompare(900);
    MyPilot().OperateMove(EightWay::RightUp);
    MyPilot().OperateLaunchMainWeapon({0, 0});
    relayAndCompare(700);
    MyPilot().OperateLaunchSubWeapon(Sub01);
    relayAndCompare(300);
    // The mortar is being aimed, so this fires it at the given point. The shot and the hit below
    // travel in the same round.
    MyPilot().OperateLaunchMainWeapon({400, 1500});
    Hit(*mine, 7, enemy);
    relayAndCompare(4000);
    // Passes on what the tank sent during the 4000 ms before, which the previous round could not
    // yet deliver.
    relayAndCompare(100);
    EXPECT_EQ(copy->Head().LaunchCount(), 2);
    EXPECT_TRUE(copy->Head().IsReadyToFire());

    // A local command must not make the copy fire, as it follows remote messages only. The
    // comparison would show one launch too many.
    Post(copy->TopicId(), TankCommand{.LaunchedEquipmentIndex = Main, .Direction = EightWay::Left});
    relayAndCompare(500);
    Hit(*mine, 1000, enemy);
    // The last message reports the deadly hit, and replaying it takes the copy off the display as
    // well.
    Post(copy->TopicId(), sent.back());
    EXPECT_FALSE(copy->IsOnDisplay());
}

TEST_F(Tanks, NonsenseFromAnotherPlayerIsIgnored) {
    StartOnOpenGround(GamePlayMode::Multi);
    const auto tank = AddOtherPlayer(1, {5, 5}, {.Weapons = {"Bullet", "Mortar"}});
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    const auto move = [](int dx, float x) { return MapData().Set("dx", dx).Set("dy", 0).Set("x", x).Set("y", 100.0f); };
    const auto shot = [](int slot, float rotation, float x) {
        return MapData().Set("eqi", slot).Set("rot", rotation).Set("slc", 7).Set("tx", x).Set("ty", 100.0f);
    };
    // Each entry is built like a real message but has something impossible in it: negative or NaN
    // damage, a step of two tiles, a place or rotation far out of range, or a slot other than 0
    // and 1. The last one has legal numbers but asks the Mortar in slot 1 to aim by tile, while it
    // aims by radius.
    const RemoteMessage messages[] = {
        {TankMainOperating, MapData().Set("syHp", -50.0f)},
        {TankMainOperating, MapData().Set("syHp", NotANumber)},
        {OperatingMove, move(2, 100)},
        {OperatingMove, move(1, 1e9f)},
        {OperatingLock, shot(0, 0, NotANumber)},
        {TankHeadReady, shot(0, 1e30f, 100)},
        {TankHeadFire, shot(2, 0, 100)},
        {TankHeadFire, shot(-1, 0, 100)},
        {TankHeadFire, shot(0, NotANumber, 100)},
        {TankHeadFire, shot(0, 0, -1e9f)},
        {TankHeadAimingRadius, shot(8, 0, 100)},
        {TankHeadAimingTile, shot(1, 0, 100)},
    };
    for (const RemoteMessage& message : messages) {
        SCOPED_TRACE(message.Data.ToString());
        Post(tank->TopicId(), message);
        Step(2);
        EXPECT_EQ(tank->Hp(), 100);
        EXPECT_EQ(tank->GetPosition(), CenterOf({5, 5}));
        EXPECT_EQ(tank->Head().Rotation(), 0);
        EXPECT_EQ(tank->Head().LaunchCount(), 0);
        EXPECT_TRUE(tank->Head().IsReadyToFire());
    }
    // The same kind of message with sensible values is accepted, so the ones above failed for
    // their values and not for their form. The launch count becomes the 7 sent as "slc", not 1.
    Post(tank->TopicId(), RemoteMessage{TankHeadFire, shot(0, 0, 100)});
    EXPECT_EQ(tank->Head().LaunchCount(), 7);
}

TEST_F(Tanks, EveryLookAndEveryTankOnSaleHasItsPictures) {
    StartOnOpenGround();
    std::vector<TankDecoModel> looks{TankDecoConfig::EnemyKingNinja, TankDecoConfig::EnemyKingSamurai};
    // The loop includes DarkGreen and relies on it being the last colour, since one added after it
    // would not be tested.
    for (int color = 0; color <= static_cast<int>(TankColor::DarkGreen); ++color) {
        std::ranges::copy(TankDecoConfig::All(static_cast<TankColor>(color)), std::back_inserter(looks));
    }
    for (const SecureString& product : TankDecoConfig::StoreSells()) {
        looks.push_back(StoreTankProductModel::FromSecureString(product).TankDeco);
    }
    // Two kings, 126 looks from the colours and eight from the store make 136. Without this check
    // a list that came back empty would pass unnoticed.
    ASSERT_EQ(looks.size(), 2u + 9 * 14 + 8);
    for (const TankDecoModel& look : looks) {
        const auto tank = Make<Tank>(*Make<AiStorePilot>(), Vector2{}, WeaponSetModel::Dummy, look, 50.0f, 100.0f);
        EXPECT_GT(tank->Body().TotalFrames(), 1) << look.body;
        // Disposed at once so that the tanks do not pile up over all the looks.
        tank->Dispose();
    }
}

}  // namespace
}  // namespace Game
