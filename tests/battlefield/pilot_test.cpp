/*
 * Checks how pilots drive and fire their tanks over many seconds of simulated battle. Tests steer
 * a pilot by posting to its topic or by triggers that start drama or play, and judge it by the
 * TankCommands overheard on the tank's topic and by where the tank and its turret end up. Pilots
 * act on their own only once play has started, while scripted moves need drama to be started
 * first. The last tests end tanks and pilots in different orders and count the objects left over.
 */
#include <algorithm>
#include <set>

#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/pilot/ai_pilot_states.h"
#include "battlefield/pilot/tank_pilot_states.h"
#include "battlefield/tank/tank_deco_config.h"
#include "data/player_prefs_manager.h"
#include "data/progress_formulas.h"
#include "data/remote_message.h"
#include "shell/triggers.h"
#include "support/battle_test.h"

namespace Game {
namespace {

using enum WeaponEquipIndex;

class Pilots : public BattleTest {
protected:
    void StartCastleDefence() {
        StartBattle("ramvel01_portrait", GamePlayMode::Ramvel);
        LookAt({520, 1860});
    }
    Ref<Tank> AddComputer(int teamId, Vector2Int tile, const TankOptions& options = {}) {
        return AddTank(Make<AiPilot>(teamId), tile, options);
    }

    // Scripts and orders go to the topic of the pilot, not to that of the tank, where the pilot's
    // own TankCommands arrive.
    static void Direct(const Tank& actor, const DramaCommand& command) { Post(actor.Owner()->TopicId(), command); }
    static void Order(const Tank& defender, WeaponEquipIndex slot) {
        Post(defender.Owner()->TopicId(), RamvelCommand{.LaunchedEquipmentIndex = slot});
    }
    // The pilot is cast by reference, so one that is no TankPilot throws, whereas a different
    // state, or none, just gives false.
    template <class T>
    static bool PilotIsIn(const IPilot* pilot) {
        return dynamic_cast<T*>(dynamic_cast<const TankPilot&>(*pilot).StatefulObj().CurrentState()) != nullptr;
    }
    /// Where the main weapon was aimed.
    static std::vector<Vector2> ShotsAmong(const std::vector<TankCommand>& orders) {
        std::vector<Vector2> aims;
        for (const TankCommand& order : orders) {
            // Orders to drive or to launch a sub weapon are skipped. A main shot without an aim
            // throws here, which fails the test.
            if (order.LaunchedEquipmentIndex == Main) aims.push_back(order.AimingPosition.value());
        }
        return aims;
    }
};

TEST_F(Pilots, FindTheirWayRoundWallsAndBricksAllOverTheCity) {
    StartBattle();
    std::vector<std::pair<Ref<Tank>, Vector2Int>> trips;
    for (const Vector2Int start : Map().PlayerRebornLocations()) {
        for (int i = 0; i < 3; ++i) {
            // The tile of a building can be drawn too, but a tank that only drives could not enter
            // it, so such goals are drawn again.
            Vector2Int goal = Map().GetRandomWalkable(start);
            while (Map().HasBuilding(goal)) goal = Map().GetRandomWalkable(start);
            trips.emplace_back(AddComputer(1, start), goal);
        }
    }
    // Moves are part of a drama, so it has to run before the goals are given.
    Triggers::Instance().TriggerStartDrama();
    for (const auto& [tank, goal] : trips) Direct(*tank, {.MoveTo = goal});

    // The condition also serves as a check: whenever it is evaluated, every tank must be on a
    // walkable tile. Should time run out, the loop after it shows which tanks have not arrived.
    WaitUntil(
        [&] {
            for (const auto& [tank, goal] : trips) EXPECT_TRUE(Map().IsTileLocWalkable(tank->CurrentLocation()));
            return std::ranges::all_of(trips,
                                       [](const auto& trip) { return trip.first->CurrentLocation() == trip.second; });
        },
        40'000);
    for (const auto& [tank, goal] : trips) EXPECT_EQ(tank->CurrentLocation(), goal);
}

TEST_F(Pilots, AGoalThatCouldNotBeReachedIsTriedAfresh) {
    StartBattleOn({"..b.."});
    const auto tank = AddComputer(1, {0, 0});
    Direct(*tank, {.StartDrama = true});
    Direct(*tank, {.MoveTo = {4, 0}});
    // The brick closes the only row, so there is no way to the goal and the tank must not even set
    // out.
    Wait(1000);
    EXPECT_EQ(tank->GetPosition(), CenterOf({0, 0}));

    // Only this order carries an aim; the following ones fire without one. The limit of 50
    // launches keeps the loop from running for ever if the brick does not fall.
    Post(tank->TopicId(), TankCommand{.LaunchedEquipmentIndex = Main, .AimingPosition = CenterOf({2, 0})});
    while (Map().HasBuilding({2, 0}) && tank->Head().LaunchCount() < 50) {
        Post(tank->TopicId(), TankCommand{.LaunchedEquipmentIndex = Main});
        Wait(500);
    }
    // This is the same goal as before. A pilot that remembered it as unreachable would stay where
    // it is.
    Direct(*tank, {.MoveTo = {4, 0}});
    EXPECT_TRUE(WaitUntil([&] { return tank->CurrentLocation() == Vector2Int{4, 0}; }));
}

TEST_F(Pilots, AStuckTankGivesUpAfterThreeSeconds) {
    StartBattleOn({"....."});
    const auto tank = AddComputer(1, {0, 0});
    // The way is free, but with a speed rate of zero the tank gets nowhere.
    tank->AddSpeedRate("mired", 0);
    Direct(*tank, {.StartDrama = true});
    Direct(*tank, {.MoveTo = {4, 0}});
    auto& orders = Overhear<TankCommand>(tank->TopicId());
    const auto hasStopped = [&] { return std::ranges::count(orders, EightWay::Center, &TankCommand::Direction) > 0; };
    // Together the two waits place the order to stop between 2950 and 3150 ms after the move was
    // ordered.
    EXPECT_FALSE(WaitUntil(hasStopped, 2950));
    EXPECT_TRUE(WaitUntil(hasStopped, 200));
}

TEST_F(Pilots, FireAtTheNearestEnemyInSight) {
    // Water keeps each tank on its own tile. Two tiles to the left stands an ally, two to the
    // right an enemy behind a wall, and three below an enemy in plain view, which is the one to be
    // shot at although the hidden one is nearer.
    StartBattleOn({"~~~~~~~~~~", ".~.#.~~~~.", "~~~~~~~~~~", "~~~~~~~~~~", "~~.~~~~~~~"});
    LookAt(CenterOf({2, 3}));
    const auto tank = AddComputer(1, {2, 3});
    AddIdleTank(1, {0, 3});
    AddIdleTank(2, {4, 3});
    const auto visible = AddIdleTank(2, {2, 0});
    auto& orders = Overhear<TankCommand>(tank->TopicId());

    Wait(3000);
    EXPECT_TRUE(ShotsAmong(orders).empty()) << "play has not started";
    StartPlay();
    Wait(9000);
    EXPECT_GE(ShotsAmong(orders).size(), 3u);
    for (const Vector2 aim : ShotsAmong(orders)) EXPECT_EQ(aim, visible->GetPosition());

    tank->Shutdown();
    // Forgets the earlier shots, so that the checks below see only what is fired after the
    // shutdown.
    orders.clear();
    Wait(3000);
    EXPECT_TRUE(ShotsAmong(orders).empty());
    tank->Reboot();
    EXPECT_TRUE(WaitUntil([&] { return !ShotsAmong(orders).empty(); }, 3000));
}

TEST_F(Pilots, UseEachSubWeaponOnlyOnATargetThatSuitsItAndThenFightOn) {
    // Each weapon has one offset from tank to target that suits it and one that does not: the
    // mortar, for one, takes {2, 4} but not the neighbouring tile {0, 1}, and the missile {0, 7}
    // but not {1, 7}.
    const struct {
        const char* Weapon;
        Vector2Int Offset;
        bool IsLaunched;
    } cases[] = {{"Laser", {1, 5}, true},      {"Laser", {2, 2}, false},  {"ChainBola", {3, 4}, true},
                 {"ChainBola", {0, 0}, false}, {"Mortar", {2, 4}, true},  {"Mortar", {0, 1}, false},
                 {"Missile", {0, 7}, true},    {"Missile", {1, 7}, false}};
    for (const auto& [weapon, offset, isLaunched] : cases) {
        SCOPED_TRACE(testing::Message() << weapon << ' ' << offset.x << ',' << offset.y);
        MapSketch lake(9, "~~~~~~");
        lake[7][1] = '.';
        StartBattleOn(lake, GamePlayMode::Multi);
        const auto tank = AddComputer(1, {1, 1}, {.Weapons = {"DummyMain", weapon}});
        const auto target = AddIdleTank(2, Vector2Int{1, 1} + offset, {.Hp = 1e6f});
        StartPlay();
        // A second launch shows that the pilot fights on after the first. Where none is expected
        // the whole minute has to pass, and the count is checked again because a single launch
        // would also leave this condition false.
        EXPECT_EQ(WaitUntil([&] { return tank->Head().LaunchCount() == 2; }, isLaunched ? 200'000 : 60'000),
                  isLaunched);
        EXPECT_EQ(tank->Head().LaunchCount() > 0, isLaunched);
    }
}

TEST_F(Pilots, BesiegersShootOnlyTheWallAndAttackersKeepToTheirGround) {
    StartCastleDefence();
    const auto enemy = AddComputer(1, {6, 31});
    const auto attacker = AddComputer(0, {0, 21}, {.Weapons = {"DummyMain"}});
    auto& orders = Overhear<TankCommand>(enemy->TopicId());
    // The attacker gets its orders by a trigger of its own, and the general start of play that
    // follows must not undo them.
    Triggers::Instance().TriggerStartPlay(attacker->Owner()->TopicId(), PilotOrders::Attack);
    StartPlay();

    // Time for both to drive up: the attacker starts at column 0, outside the area checked below,
    // and the enemy at row 31, well above the limit of 25.
    Wait(12'000);
    std::set<int> columns;
    for (int second = 0; second < 30; ++second, Wait(1000)) {
        const Vector2Int tile = attacker->CurrentLocation();
        EXPECT_TRUE(tile.x >= 3 && tile.x <= 9 && tile.y >= 20 && tile.y <= 24) << tile.x << ',' << tile.y;
        EXPECT_LE(enemy->CurrentLocation().y, 25);
        columns.insert(tile.x);
    }
    // Staying inside the area is not enough: the attacker must also have been seen in at least
    // three columns, so it keeps moving.
    EXPECT_GT(columns.size(), 2u);
    EXPECT_GT(ShotsAmong(orders).size(), 10u);
    // The enemy may not aim at the attacker, although that tank drives about close by.
    for (const Vector2 aim : ShotsAmong(orders)) EXPECT_TRUE(Map().HasCastleWallPart(Map().CalcTileLocOfPos(aim)));
}

TEST_F(Pilots, DefendersFireFasterWithRankUnlessToldNotTo) {
    StartCastleDefence();
    const auto defender = AddComputer(0, {6, 18});
    AddIdleTank(1, {6, 29}, {.Hp = 1e6f});
    // Restarts the pilot with the given orders and returns only the launches of the next 30
    // seconds, as the head's count runs on from one call to the next.
    const auto shotsInHalfAMinute = [&](const std::string& orders) {
        defender->Shutdown();
        defender->Reboot(orders);
        const int before = defender->Head().LaunchCount();
        Wait(30'000);
        return defender->Head().LaunchCount() - before;
    };
    // One shot per 1590 ms gives 18, so 12 to 24 are accepted. At rank 100 the interval is 550 ms,
    // which gives 54, or 48 to 60; the two ranges do not overlap.
    EXPECT_NEAR(shotsInHalfAMinute(""), 30'000 / 1590, 6);
    PlayerPrefsManager::AddRamvelExp(RamvelPlayerRankManager::CalcRankExp(100));
    RamvelPlayerRankManager::UpdateCurrentRank();
    EXPECT_NEAR(shotsInHalfAMinute(""), 30'000 / 550, 6);
    EXPECT_EQ(shotsInHalfAMinute(PilotOrders::DontUseMainWeapon), 0);
    EXPECT_EQ(defender->GetPosition(), CenterOf({6, 18}));
}

TEST_F(Pilots, DefendersLaunchWhatIsOrderedStraightUpAndNeverLeaveTheirTile) {
    StartCastleDefence();
    // In front of the wall, which would otherwise hold it in place.
    const auto defender = AddComputer(0, {6, 20}, {.Weapons = {"Bullet", "Laser", "ChainBola", "Mortar"}});
    TankHead& head = defender->Head();
    // Before play starts the order must be dropped, which shows in a head that is still ready.
    Order(*defender, Sub01);
    EXPECT_TRUE(head.IsReadyToFire()) << "it has not been started";
    StartPlay();

    for (const WeaponEquipIndex slot : {Sub01, Sub02, Sub03}) {
        Order(*defender, slot);
        Wait(100);
        EXPECT_EQ(head.Equipment(slot)->LaunchedAmmoCount(), 1);
        // -90 degrees is straight up, the same as 270 elsewhere in these tests.
        EXPECT_FLOAT_EQ(head.Rotation(), -90);
        // A laser that is ordered just before the turret is free again must not become an order to drive.
        EXPECT_TRUE(WaitUntil([&] {
            if (!head.IsReadyToFire()) Order(*defender, Sub01);
            return head.IsReadyToFire();
        }));
        Wait(500);
        EXPECT_EQ(defender->GetPosition(), CenterOf({6, 20}));
    }
    // There was no enemy until now. With one in range, the main weapon must fire again after all
    // the ordered sub weapons.
    AddIdleTank(1, {6, 24});
    EXPECT_TRUE(WaitUntil([&] { return head.Equipment(Main)->LaunchedAmmoCount() > 0; }, 3000));
}

TEST_F(Pilots, AComputerTakesOverFromAPlayerWhoHasLeft) {
    StartBattle("bloodWallCity", GamePlayMode::Multi);
    const auto proxy = Make<ProxyTankPilot>("leaver", 1);
    const auto tank = AddTank(proxy, {14, 14});
    StartPlay();
    // A proxy does not control its tank, so for five seconds nothing may move it.
    Wait(5000);
    EXPECT_FALSE(proxy->IsController());
    EXPECT_EQ(tank->GetPosition(), CenterOf({14, 14}));

    proxy->HandledByAi();
    // The takeover may be announced twice, and the second time must change nothing.
    proxy->HandledByAi();
    EXPECT_TRUE(proxy->IsController());
    EXPECT_EQ(tank->Owner(), proxy.Get());
    EXPECT_TRUE(WaitUntil([&] { return tank->CurrentLocation() != Vector2Int{14, 14}; }));
}

TEST_F(Pilots, ATankWhoseMasterFellSilentInMidShotDrivesOnForTheNextMaster) {
    SitInRoom(2, false);
    StartBattle("bloodWallCity", GamePlayMode::Multi);
    const auto tank = AddComputer(1, {14, 14}, {.Weapons = {"Bullet", "Mortar"}});
    const Vector2 start = tank->GetPosition();
    StartPlay();

    // The shot of a mortar as a master would announce it: the lock goes to the tank and the launch
    // to its head.
    const MapData shot = MapData().Set("eqi", 1).Set("rot", 0.0f).Set("slc", 1).Set("tx", start.x).Set("ty", start.y);
    Post(tank->TopicId(), RemoteMessage{RemoteMessageType::OperatingLock, shot});
    Post(tank->Head().TopicId(), RemoteMessage{RemoteMessageType::TankHeadFire, shot});
    Wait(8000);
    ASSERT_FALSE(tank->Head().HasLaunchedAmmo());
    // The shell is gone after eight seconds, but on a guest's device the head stays locked, as no
    // further word has come from the master.
    ASSERT_FALSE(tank->Head().IsReadyToFire());

    // This device becomes the master itself, and a single step must free the head. Otherwise the
    // tank could never act again.
    SitInRoom(1, true);
    Step();
    EXPECT_TRUE(tank->Head().IsReadyToFire());
    Wait(4500);
    EXPECT_NE(tank->GetPosition(), start);
}

TEST_F(Pilots, ActorsFollowTheScriptAndThenReturnToPlay) {
    StartBattleOn(MapSketch(8, "........"), GamePlayMode::Drama);
    const auto hero = AddMyTank({1, 1});
    const auto villain = AddComputer(1, {1, 5});
    Triggers::Instance().TriggerStartDrama();
    Direct(*hero, {.MoveTo = {7, 1}});
    // Stay outweighs MoveTo, and its value {0, 0} does not matter: the villain keeps its tile. The
    // tile it looks at lies straight below, which is 90 degrees.
    Direct(*villain, {.MoveTo = {7, 5}, .LookAt = Vector2Int{1, 0}, .Stay = Vector2Int{}});
    Wait(6000);
    EXPECT_EQ(hero->CurrentLocation(), (Vector2Int{7, 1}));
    EXPECT_EQ(villain->GetPosition(), CenterOf({1, 5}));
    EXPECT_NEAR(villain->Head().Rotation(), 90, 1);
    EXPECT_EQ(villain->Head().LaunchCount(), 0);

    StartPlay();
    EXPECT_TRUE(PilotIsIn<TankPilotControlState>(hero->Owner()));
    EXPECT_TRUE(PilotIsIn<AiPilotControlState>(villain->Owner()));
}

TEST_F(Pilots, TankAndPilotMayEndInEitherOrder) {
    StartBattle("bloodWallCity", GamePlayMode::Multi);
    // Starts the pilot, ends its tank and starts it again without one. The tank is passed by value
    // and set to null so that this function does not keep it alive, while the pilot is held on
    // purpose to be asked for its vehicle.
    const auto endTankFirst = [this](Ref<Tank> tank, const Callback& start) {
        const Ref<IPilot> pilot = tank->Owner();
        start();
        Wait(500);
        tank->Dispose();
        tank = nullptr;
        start();
        Wait(5000);
        EXPECT_EQ(pilot->Vehicle(), nullptr);
    };
    // The battle would dispose the pilots of the tanks that it lists, so these are made by hand.
    const auto makeTank = [](IPilot& pilot) {
        return Make<Tank>(pilot, CenterOf({14, 14}), WeaponSetModel::Default, TankDecoConfig::Default, 9.0f, 100.0f);
    };
    endTankFirst(makeTank(*Make<AiPilot>(1)), StartPlay);
    endTankFirst(makeTank(Me::Instance().MyPilot()), [] { Triggers::Instance().TriggerStartDrama(); });
    const auto proxy = Make<ProxyTankPilot>("leaver", 1);
    endTankFirst(makeTank(*proxy), [&] { proxy->HandledByAi(); });

    StartPlay();
    EXPECT_TRUE(PilotIsIn<TankPilotControlState>(&Me::Instance().MyPilot())) << "the exit button must stay";

    const auto orphan = AddComputer(1, {14, 14});
    StartPlay();
    // The other order: the pilot ends first, and the tank must stand still instead of following a
    // pilot that is gone.
    orphan->Owner()->Dispose();
    Wait(5000);
    EXPECT_EQ(orphan->GetPosition(), CenterOf({14, 14}));
}

TEST_F(Pilots, ABrawlLeavesNothingBehind) {
    EnterBlank();
    // Steps let the previous battle finish its clean-up before the objects are counted. The same
    // is done at the end, so both counts are taken in the same situation.
    Step(2);
    const int before = Object::LiveCount();

    StartBattle("bloodWallCity", GamePlayMode::Multi);
    // Few hit points and all kinds of weapons, so that tanks are destroyed while shots of every
    // sort are under way. The 16 tanks stand side by side in four teams.
    const TankOptions options{.Weapons = {"Bullet", "Missile", "Landmine", "Laser", "Mortar", "ChainBola"}, .Hp = 4};
    AddMyTank({14, 15});
    for (int i = 0; i < 16; ++i) AddComputer(1 + i % 4, {7 + i, 14}, options);
    auto& news = Overhear<TankCommand>(Constants::QorGameTopicId);
    StartPlay();
    Wait(30'000);
    EXPECT_GE(std::ranges::count_if(news, [](const TankCommand& command) { return command.DeletedTank; }), 4);

    EnterBlank();
    Step(2);
    EXPECT_EQ(Object::LiveCount(), before + 1) << "only the listener";
}

}  // namespace
}  // namespace Game
