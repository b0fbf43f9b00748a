/*
 * Interrupts every weapon of the Arsenal at telling moments and checks that nothing stays behind:
 * no objects, looping sounds or locked controls. FindMoments watches one undisturbed shot to learn
 * in which frames its state changes, and Disturb then fires afresh for each of these frames and
 * strikes there. Disturb compares the number of live objects before and after, so whatever a test
 * keeps for itself must exist before the call and outlast it.
 */
#include <algorithm>

#include "data/tank_models.h"
#include "weapon_test.h"

namespace Game {
namespace {

class ShotLifetime : public WeaponTest, public testing::WithParamInterface<std::string> {
protected:
    using Mishap = std::function<void(Tank&, AbstractAmmo&)>;

    void SetUp() override {
        StartRange({"......b.",  //
                    "......#.",  //
                    "........"});
        // So much health that no shot can fell it, and the same target serves every round of a
        // test.
        _enemy = AddTank(Make<Gunner>("target", Theirs), {4, 1}, {.Hp = 1e9f});
    }

    /// The frames of an undisturbed shot in which it has just changed its state, and one in the middle of each state.
    std::vector<int> FindMoments() {
        const Ref<Tank> shooter = AddShooter(GetParam(), {1, 1});
        const auto shot = Fire(*shooter);
        std::vector<int> moments{0};
        // Held by a Ref, so that a later state cannot be created at the same address and be taken
        // for this one.
        Ref<State> state = shot->StatefulObj().CurrentState();
        for (int frame = 1; !shot->IsDisposed() && frame < 1000; ++frame) {
            Step();
            if (state == shot->StatefulObj().CurrentState()) continue;
            state = shot->StatefulObj().CurrentState();
            // The last entry is the frame of the previous change. If the state changes in frames
            // 10 and 30, this adds 5, 9, 10 and then 20, 29, 30. A change in frame 1 adds 0, 0, 1,
            // so a frame may be tried twice.
            moments.insert(moments.end(), {(moments.back() + frame) / 2, frame - 1, frame});
        }
        shooter->TriggerDelete();
        return moments;
    }

    /// Fires, lets the mishap happen after so many frames, and expects everything to come to rest as it was.
    void Disturb(int frame, const Mishap& mishap) {
        // Gives remains of the previous round time to go before the objects are counted.
        Wait(500);
        const int objects = Object::LiveCount();
        {
            // The Refs in this inner block are released at its end; if they lived on, they would
            // themselves raise the count below.
            const Ref<Tank> shooter = AddShooter(GetParam(), {1, 1});
            const auto& commands = Overhear<TankCommand>(shooter->TopicId());
            // Asked before the mishap, which may replace the launcher or dispose of the tank.
            const bool isAimed = IsAimed(LauncherOf(*shooter).Type());
            const auto shot = Fire(*shooter);
            Step(frame);
            mishap(*shooter, *shot);
            Finish(*shot);
            Wait(500);

            if (!shooter->IsDisposed()) {
                // A tank that was shut down has to run again before its head can be expected to be
                // ready.
                shooter->Reboot();
                EXPECT_FALSE(shooter->Head().HasLaunchedAmmo());
                EXPECT_TRUE(shooter->Head().IsReadyToFire());
                // An aimed weapon must release the controls exactly once, however its shot ends,
                // and other weapons must not send a release at all.
                EXPECT_EQ(std::ranges::count(commands, false, &TankCommand::LockOperation), isAimed ? 1 : 0);
                shooter->TriggerDelete();
            }
        }
        Step();
        EXPECT_EQ(Object::LiveCount(), objects + 1) << "only the listener is to be left";
        EXPECT_EQ(std::ranges::count(Device().Audio().Playing(), true, &PlayedSound::IsLoop), 0);
    }

    Ref<Tank> _enemy;
};

TEST_P(ShotLifetime, NothingIsLeftBehindWhateverHappensAndWhenever) {
    const std::pair<const char*, Mishap> mishaps[] = {
        {"shut down", [](Tank& tank, AbstractAmmo&) { tank.Shutdown(); }},
        {"blown up", [this](Tank& tank, AbstractAmmo&) { Hurt(tank, FullHp, *_enemy); }},
        {"wrecked", [](Tank& tank, AbstractAmmo&) { tank.TriggerDestroy(); }},
        {"disposed", [](Tank& tank, AbstractAmmo&) { tank.TriggerDelete(); }},
        {"re-equipped", [](Tank& tank, AbstractAmmo&) { tank.Head().SetEquipments(WeaponSetModel::Default); }},
        {"cleared away", [](Tank&, AbstractAmmo& shot) { shot.TriggerRecycle(); }},
    };
    // An undisturbed shot has to pass the same checks first, so that a later failure can be put
    // down to the mishap.
    Disturb(0, [](Tank&, AbstractAmmo&) {});
    for (const int frame : FindMoments()) {
        for (const auto& [name, mishap] : mishaps) {
            SCOPED_TRACE(name + (" in frame " + std::to_string(frame)));
            Disturb(frame, mishap);
        }
    }
}

/// As when a hit fells the castle wall, and the battle stops everything before the hitter has looked at its next
/// target.
TEST_P(ShotLifetime, AHitMayEndItsOwnShot) {
    const Mishap mishaps[] = {
        [](Tank& tank, AbstractAmmo&) { tank.Shutdown(); },
        [](Tank&, AbstractAmmo& shot) { shot.TriggerRecycle(); },
        [](Tank& tank, AbstractAmmo&) { tank.TriggerDelete(); },
    };
    _enemy->PlaceAt(CenterOf({3, 1}) + Vector2{Tile / 4, 0});
    // Both targets stand in the same place, so that a shot can reach the second right after the
    // first.
    AddTank(Make<Gunner>("nextTarget", Theirs), {3, 1}, {.Hp = 1e9f})->PlaceAt(_enemy->GetPosition());
    const auto onHit = Make<PostClient>(_enemy->TopicId());
    onHit->Subscribe("nextTarget_T");
    for (const Mishap& mishap : mishaps) {
        int hits = 0;
        // Here the mishap given to Disturb only sets the trap; the real one runs inside the
        // delivery of the first damage message, while the shot is still dealing with its hit.
        Disturb(0, [&](Tank& tank, AbstractAmmo& shot) {
            onHit->SetReceivePostFunction([&, &tank = tank, &shot = shot](const PostPackage& package) {
                if (package.Data.As<DamageCommand>() && ++hits == 1) mishap(tank, shot);
            });
        });
        EXPECT_GE(hits, 1);
        // The first entry, the shutdown, may be followed by more hits; after the other two there
        // must be exactly one. Comparing addresses works because the loop takes the mishaps by
        // reference.
        EXPECT_TRUE(&mishap == mishaps || hits == 1) << "a shot that has ended hurts nothing more";
    }
    onHit->Dispose();
}

TEST_P(ShotLifetime, TheBattleMayEndAtAnyMoment) {
    for (const int frame : FindMoments()) {
        // EnterBlank has left the previous battle, so each moment needs a new one.
        StartRange({"......#."});
        AddShooter("Bullet", {4, 0}, Theirs);
        const auto shot = Fire(*AddShooter(GetParam(), {1, 0}));
        Step(frame);
        EnterBlank();
        Step(2);
        EXPECT_TRUE(shot->IsDisposed());
        EXPECT_EQ(std::ranges::count(Device().Audio().Playing(), true, &PlayedSound::IsLoop), 0);
    }
}

// The weapon id becomes part of the test's name, so ids in the Arsenal have to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Arsenal, ShotLifetime, testing::ValuesIn(Arsenal),
                         [](const auto& info) { return info.param; });

using OffTheMap = WeaponTest;

TEST_F(OffTheMap, AShotFromAMuzzleOverTheEdgeStillEnds) {
    StartRange(OpenField(3, 3));
    for (const std::string& weapon : Arsenal) {
        for (const bool isShutDown : {false, true}) {
            SCOPED_TRACE(weapon);
            const Ref<Tank> shooter = AddShooter(weapon, {0, 1});
            // Ten units from the left edge. Fire aims one tile of 80 further left, at x = -70,
            // which is outside the map.
            shooter->PlaceAt({10, 120});
            const auto shot = Fire(*shooter, EightWay::Left);
            if (isShutDown) shooter->Shutdown();
            Finish(*shot);
            shooter->TriggerDelete();
        }
    }
}

}  // namespace
}  // namespace Game
