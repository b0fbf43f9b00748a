/*
 * Plays the game through touches and keys and checks what the player's tank is told to do.
 * TakeControls sets up the battle and starts to overhear the tank's commands; a test then presses,
 * moves and releases fingers or keys, lets time pass and takes the launches gathered so far.
 * Taking them empties the list, so each check covers only what came since the one before. Driving
 * and aiming are read from the tank itself.
 */
#include <algorithm>
#include <numbers>

#include "data/player_prefs_manager.h"
#include "support/battle_test.h"

namespace Game {
namespace {

constexpr Vector2 Joystick{-160, -440};
constexpr Vector2 AimingStick{160, -440};
/// Slots 1 to 3, left to right.
constexpr Vector2 SubWeaponButtons[] = {{-120, -270}, {0, -270}, {120, -270}};

/// The player's tank in the city, at the start of the street along the bottom wall.
class PlayControlsTest : public BattleTest {
protected:
    // The choice between keyboard and touch is stored before the battle starts, and the listener
    // is set up before play, so no order of the player is missed.
    void TakeControls(bool byKeyboard) {
        PlayerPrefsManager::SetKeyboardOn(byKeyboard);
        StartBattle();
        _tank = AddMyTank({2, 1}, {.Weapons = {"Bullet", "DummySub", "DummySub", "DummySub"}});
        LookAt(_tank->GetPosition());
        _orders = &Overhear<TankCommand>(_tank->TopicId());
        StartPlay();
        Step(2);
    }

    /// The launches ordered since the last call.
    std::vector<TankCommand> TakeLaunches() {
        // Takes all orders out of the list. Those in the Dummy slot launch nothing, they only
        // steer or turn the turret, and are dropped.
        std::vector<TankCommand> launches = std::exchange(*_orders, {});
        std::erase_if(launches,
                      [](const auto& order) { return order.LaunchedEquipmentIndex == WeaponEquipIndex::Dummy; });
        return launches;
    }

    std::vector<int> TakeLaunchedSlots() {
        std::vector<int> slots;
        for (const TankCommand& launch : TakeLaunches())
            slots.push_back(static_cast<int>(launch.LaunchedEquipmentIndex));
        return slots;
    }

    /// Where those were aimed, from the tank.
    std::vector<Vector2> TakeShots() {
        std::vector<Vector2> shots;
        // Aims are map positions. Subtracting where the tank is now gives the true offset only if
        // it has not moved since it fired.
        for (const TankCommand& launch : TakeLaunches()) shots.push_back(*launch.AimingPosition - _tank->GetPosition());
        return shots;
    }

    void SetKeys(std::initializer_list<Key> keys, bool isDown) {
        for (const Key key : keys) Device().Controls().ReportKey(key, isDown);
    }

    // The remainder folds the difference into -180 to 180, so a rotation of -90 is 0 degrees off
    // 270 and not 360.
    float TurretOffBy(float degrees) const { return std::abs(std::remainder(_tank->Head().Rotation() - degrees, 360)); }

    Weak<Tank> _tank;
    std::vector<TankCommand>* _orders = nullptr;
};

TEST_F(PlayControlsTest, OneThumbDrivesAlongTheWallWhileTheOtherAims) {
    TakeControls(false);
    Press(Joystick, 0);
    // The second finger rests above the centre of the aiming stick, which turns the turret to 270
    // degrees, straight up.
    Press(AimingStick + Vector2{0, 100}, 1);
    // Down and to the right, against the bottom wall: the tank slides along it, so X grows and Y
    // stays the same.
    Move(Joystick + Vector2{100, -100}, 0);
    Wait(1500);
    Move(Joystick, 0);
    Wait(1500);
    EXPECT_GT(_tank->X(), CenterOf({5, 1}).x) << "the middle of the stick keeps the direction";
    EXPECT_EQ(_tank->Y(), CenterOf({2, 1}).y);
    EXPECT_LT(TurretOffBy(270), 2);

    Release(0);
    Wait(300);
    const Vector2 stoppedAt = _tank->GetPosition();
    // From x = 160 to -140, past the middle of the screen. The finger still belongs to the stick
    // it was put down on, so it turns the turret and does not drive.
    Move(AimingStick + Vector2{-300, 0}, 1);
    Wait(1000);
    Release(1);
    EXPECT_EQ(_tank->GetPosition(), stoppedAt) << "the aiming finger has strayed onto the joystick's half";
    EXPECT_LT(TurretOffBy(180), 2);
    EXPECT_TRUE(TakeLaunches().empty());
}

TEST_F(PlayControlsTest, AFlickFiresThatWayAndTheRedButtonFindsTheNearestEnemyInRange) {
    TakeControls(false);
    // Neither tank is a target: the near one is on the player's side, and the other is 11 tiles or
    // 880 units away, out of range. The tap on the middle of the stick therefore repeats the
    // direction of the flick before it.
    AddIdleTank(0, {3, 1});
    AddIdleTank(1, {13, 1});
    Tap(AimingStick + Vector2{0, 120});
    Tap(AimingStick);
    EXPECT_EQ(TakeShots(), (std::vector<Vector2>{{0, 120}, {0, 120}}));

    // Ten tiles of 80 units make 800, which is in range. A finger that rests on the button fires
    // after a delay of more than 200 ms and then keeps firing.
    AddIdleTank(1, {12, 1});
    Press(AimingStick);
    Wait(200);
    EXPECT_TRUE(TakeShots().empty());
    Step(30);
    EXPECT_EQ(TakeShots(), (std::vector<Vector2>{{800, 0}, {800, 0}}));
    // Sliding off the middle turns the held button into a stick again: the one shot that follows
    // goes where the finger points, not to the enemy.
    Move(AimingStick + Vector2{-100, 0});
    Step(14);
    Release();
    EXPECT_EQ(TakeShots(), (std::vector<Vector2>{{-100, 0}}));
}

TEST_F(PlayControlsTest, AFingerPutDownOnTheRingSteersAsOneSlidThereFromTheKnob) {
    TakeControls(false);
    // The way the tank is ordered while the finger rests there.
    const auto steered = [&](std::optional<Vector2> slidFrom, Vector2 to) {
        // Clears the orders of the previous finger, as the last direction found below must come
        // from this one.
        _orders->clear();
        Press(slidFrom.value_or(to));
        if (slidFrom) Move(to);
        Step(2);
        Release();
        Step();
        std::optional<EightWay> way;
        for (const TankCommand& order : *_orders) {
            // The last real direction counts. The order to stop that follows the release is passed
            // over.
            if (order.Direction && !order.Direction->IsCenter()) way = order.Direction;
        }
        return way;
    };
    // These angles run counterclockwise with 90 as up, unlike the turret's rotation, where up is
    // 270.
    const std::pair<float, EightWay> ways[] = {
        {0, EightWay::Right},  {45, EightWay::RightUp},   {90, EightWay::Up},    {135, EightWay::LeftUp},
        {180, EightWay::Left}, {225, EightWay::LeftDown}, {270, EightWay::Down}, {315, EightWay::RightDown}};
    for (const auto& [degrees, way] : ways) {
        // From just off the knob to the rim.
        for (const float reach : {55.f, 85.f, 118.f}) {
            const Vector2 onRing =
                Joystick + MathUtils::RadianToDirection(degrees * std::numbers::pi_v<float> / 180) * reach;
            EXPECT_EQ(steered(std::nullopt, onRing), way)
                << "put down at " << degrees << " degrees, " << reach << " out";
            EXPECT_EQ(steered(Joystick, onRing), way) << "slid to " << degrees << " degrees, " << reach << " out";
        }
    }
}

TEST_F(PlayControlsTest, OnlyACleanTapLaunchesASubWeapon) {
    TakeControls(false);
    const auto [first, second, third] = SubWeaponButtons;
    // A tap on the middle of the joystick launches slot 1 as well, hence the second 1 at the end.
    for (const Vector2 button : {third, second, first, Joystick}) Tap(button);
    EXPECT_EQ(TakeLaunchedSlots(), (std::vector{3, 2, 1, 1}));

    // Start, end and time held. None of these is a clean tap: two are held for 200 ms, one slides
    // to the neighbouring button, and one slides onto the knob from the ring around it.
    const std::tuple<Vector2, Vector2, int> slips[] = {{second, second, 200},
                                                       {second, third, 0},
                                                       {Joystick, Joystick, 200},
                                                       {Joystick + Vector2{0, 100}, Joystick, 0}};
    for (const auto& [from, to, heldMs] : slips) {
        Press(from);
        Move(to);
        Wait(heldMs);
        Release();
    }
    EXPECT_TRUE(TakeLaunches().empty());
}

TEST_F(PlayControlsTest, TheExitButtonAsksOnce) {
    TakeControls(false);
    const auto& requests = Overhear<TankCommand>(Constants::QorGameTopicId);
    TapLabel("X");
    TapLabel("X");
    EXPECT_EQ(std::ranges::count(requests, true, &TankCommand::ExitGame), 1);
}

TEST_F(PlayControlsTest, KeysDriveAndThePointerAimsAndFires) {
    TakeControls(true);
    // Left and D pull in opposite directions and cancel each other out.
    SetKeys({Key::Left, Key{'D'}}, true);
    Wait(500);
    EXPECT_EQ(_tank->GetPosition(), CenterOf({2, 1}));

    SetKeys({Key::Left}, false);
    // D is still down, so together they push right and down against the bottom wall, and the tank
    // slides along it.
    SetKeys({Key::Down}, true);
    Wait(2000);
    SetKeys({Key::Down, Key{'D'}}, false);
    Wait(300);
    EXPECT_GT(_tank->X(), CenterOf({4, 1}).x);
    EXPECT_EQ(_tank->Y(), CenterOf({2, 1}).y);

    // A point on the map 300 above the tank, turned into a place on the screen. The tap only aims:
    // the list checked at the end, which covers the whole test, holds no launch from it.
    Tap(Map().LocalToGlobal(_tank->GetPosition() + Vector2{0, 300}));
    Wait(1000);
    EXPECT_LT(TurretOffBy(270), 2);
    // Both keys stay down for three steps, yet each launches just once.
    SetKeys({Key{'C'}, Key{'X'}}, true);
    Step(3);
    EXPECT_EQ(TakeLaunchedSlots(), (std::vector{0, 2}));
}

}  // namespace
}  // namespace Game
