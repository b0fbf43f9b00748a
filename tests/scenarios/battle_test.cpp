/*
 * Plays whole battles through CastleScenario, which builds the game, lets its time pass in steps
 * and turns taps and drags on tiles into input. The tests then read the state through Look, the
 * list of tanks or the colliders. They cover the rewards and their survival of a restart, the
 * timing of waves, popups that are closed early, repeatable battles, leftover objects and the
 * handling of the weapon buttons.
 */
#include <algorithm>
#include <set>

#include "battlefield/collision.h"
#include "data/commands.h"
#include "data/player_prefs_manager.h"
#include "defence/battle_rewards.h"
#include "display/qor_sound_effect_manager.h"
#include "display/stateful_object.h"
#include "scenarios/castle_scenario.h"
#include "support/temporary_folder.h"
#include "weapons/landmine.h"
#include "weapons/missile.h"

namespace Game {
namespace {

constexpr int Mine = 0;
constexpr int Enemy = 1;
// A mission that these tests count on losing.
constexpr int HopelessMission = 47;

/// Adds up what the hit tanks report, apart from the battle's own count.
class Ledger {
public:
    // Must be built before the battle starts, or it misses the first hits.
    Ledger() {
        _listener->ActivateWithoutStateMachine(this, &Ledger::Add);
        _listener->Subscribe(Constants::QorGameTopicId);
    }
    // The listener holds a pointer to this object, so it has to be disposed of before the object
    // goes.
    ~Ledger() { _listener->Dispose(); }

    // Flattens the totals once, at the end, and not each hit as it is added.
    Loot Flattened() const { return {FlattenGold(_loot.GoldCoins), FlattenTStones(_loot.TStones)}; }

    int Score = 0;
    int Exp = 0;

private:
    void Add(const TankCommand& hit) {
        _loot = _loot + Loot{hit.EarnedGold, hit.EarnedTStone};
        Score += hit.EarnedScore;
        Exp += hit.EarnedRamvelExp;
    }

    Loot _loot;
    Ref<StatefulObject> _listener = Make<StatefulObject>("ledger");
};

TEST(Battle, EndsInItsRewardsWhichSurviveARestart) {
    const struct {
        int Mission;
        bool IsWon;
        bool TakesOffer;
        bool QuitsAtResult = false;
    } cases[] = {{1, true, true},
                 {1, true, false},
                 {HopelessMission, false, true},
                 {HopelessMission, false, false},
                 {1, true, false, true},
                 {HopelessMission, false, true, true}};

    for (const auto [mission, isWon, takesOffer, quitsAtResult] : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << mission << ", offer " << takesOffer << ", quits "
                                        << quitsAtResult);
        const TemporaryFolder folder;
        Loot paid;
        int score = 0;
        int exp = 0;
        {
            // The scope is the life of the first game. Closing it and building another on the same
            // folder makes the restart.
            CastleScenario game({.DataFolder = folder.Path()}, mission);
            game.ManTheWall();
            // What the player has before the battle. The ledger adds only what the battle itself
            // earns.
            exp = PlayerPrefsManager::RamvelExp();
            Ledger ledger;
            game.StartBattle();
            game.FightToTheEnd();
            game.Wait(2000);

            const Loot earned = ledger.Flattened();
            ASSERT_GT(earned.TStones, 0);
            const GameView result = game.Look();
            EXPECT_TRUE(result.Shows(isWon ? "Mission Complete!" : "Mission Failed"));
            EXPECT_EQ(result.Shows("Victory bonus"), isWon);
            EXPECT_TRUE(result.Shows(std::to_string(earned.GoldCoins)));
            EXPECT_EQ(result.Wall > 0, isWon);

            if (takesOffer) {
                game.TapLabel("Get it now");
                game.Wait(2000);
                // Taking the offer must close its own popup and leave only the result.
                EXPECT_EQ(game.Look().Popups, std::vector<std::string>{"MissionEndPopup"});
            }
            // The two cases that quit leave from the result screen, so the rewards must have been
            // saved without the return to the hub.
            if (!quitsAtResult) {
                game.ReturnToHub();
                EXPECT_TRUE(game.TanksOfTeam(Enemy).empty());
                EXPECT_TRUE(game.Look().Shows("100 / 100"));
            }

            // With n = 100, a victory with the offer pays 2 * (100 + 36 + 100) = 472, and a defeat
            // without it 200. The bonus is rounded down before it is doubled: n = 10 gives 3, not
            // 3.6.
            const auto payout = [=](int n) { return 2 * (n + (isWon ? n * 36 / 100 : 0) + (takesOffer ? n : 0)); };
            paid = {payout(earned.GoldCoins), payout(earned.TStones)};
            score = ledger.Score;
            exp += ledger.Exp;
            EXPECT_TRUE(quitsAtResult ||
                        game.WaitUntil([&] { return game.Look().Shows(std::to_string(paid.GoldCoins)); }));
        }

        CastleScenario game({.DataFolder = folder.Path()});
        EXPECT_EQ(game.Look().Gold, paid.GoldCoins);
        EXPECT_EQ(game.Look().TStones, paid.TStones);
        EXPECT_EQ(PlayerPrefsManager::TotalScore(), score);
        EXPECT_EQ(PlayerPrefsManager::RamvelExp(), exp);
        game.StartBattle();
        game.Wait(1000);
        // A victory moves on from mission 1 to 2, and a defeat stays at 47.
        EXPECT_TRUE(game.Look().Shows("MISSION " + std::to_string(isWon ? mission + 1 : mission)));
    }
}

TEST(Battle, AWaveHasASecondForEachOfItsTanks) {
    CastleScenario game({}, 9);  // It opens with waves of 2, 2 and 7.
    game.StartBattle();
    // Collects every id ever seen, so a tank that is destroyed between two looks still counts.
    std::set<std::string> seen;
    int now = 0;
    // Looks 200 ms before and after each wave is due. The waves of 2, 2 and 7 come at 2, 4 and 4
    // seconds plus nothing more than their own size allows: the third is followed at 4 + 7 = 11
    // seconds by another 7, which makes 18 in all.
    for (const auto& [time, sent] : {std::pair{1800, 2}, {2200, 4}, {3800, 4}, {4200, 11}, {10800, 11}, {11200, 18}}) {
        // The times count from the start of the battle, so each turn waits only for the
        // difference, for example 2200 - 1800 = 400 ms.
        game.Wait(time - std::exchange(now, time));
        for (const TankView& tank : game.TanksOfTeam(Enemy)) seen.insert(tank.Id);
        EXPECT_EQ(std::ssize(seen), sent) << time;
    }
}

TEST(Battle, AnEarlyOkLeavesNeitherTheOfferNorTheDimmingBehind) {
    // The result opens in 11 frames, and the offer starts to rise 12 frames later.
    for (const int frames : {13, 28}) {
        CastleScenario game({}, HopelessMission);
        game.StartBattle();
        ASSERT_TRUE(game.WaitUntil(CastleScenario::HasModalPopup, 120'000));
        game.Step(frames);
        const bool hadOffer = game.Look().HasPopup("VideoRewardsMissionEndPopup");
        // The offer starts to rise at 11 + 12 = 23 frames, so 13 frames come before it and 28
        // after.
        EXPECT_EQ(hadOffer, frames > 23);

        game.TapLabel("OK");
        // Goes on for 180 frames, so that an offer still scheduled when OK was tapped would have
        // time to appear. If it was already up, it may take a while to go.
        for (int frame = 0; frame < 180; ++frame, game.Step())
            ASSERT_TRUE(hadOffer || !game.Look().HasPopup("VideoRewardsMissionEndPopup"));
        EXPECT_FALSE(CastleScenario::HasModalPopup());
        EXPECT_EQ(game.Look().Screen, "GameRamvelMainState");
    }
}

TEST(Battle, TheSameSeedAndTouchesGiveTheSameBattle) {
    const auto play = [](uint64_t seed) {
        CastleScenario game({.Seed = seed}, 12);
        game.ManTheWall({"Missile", "TankAttacker"});
        game.StartBattle();
        game.Wait(16'000);
        game.Drag(game.At({4, 16}), game.At({6, 18}));
        game.Tap(game.At({5, 16}));
        game.Wait(8000);
        GameView view = game.Look();
        // The ids may differ between two runs of the same battle, so they are left out of the
        // comparison.
        for (TankView& tank : view.Tanks) tank.Id.clear();
        return ToJson(view);
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    // Without this, a view that never depended on the seed would pass too.
    EXPECT_NE(play(8), first);
}

TEST(Battle, LeavesNothingBehind) {
    for (const bool isMuted : {false, true}) {
        CastleScenario game({}, HopelessMission);
        QorSoundEffectManager::SetMuted(isMuted);
        game.ManTheWall({"Missile", "Mortar", "Laser", "ChainBola"});
        // Counted once the wall is manned, so the weapons belong to the baseline and only what the
        // battles add shows up.
        const int objects = game.Look().Objects;
        // Two battles, because the second also starts from whatever the first has left.
        for (int battle = 0; battle < 2; ++battle) {
            game.StartBattle();
            game.FightToTheEnd();
            game.Wait(2000);
            game.ReturnToHub();
            // Gives effects that are still running the time to end and remove themselves.
            game.Wait(3000);
            EXPECT_EQ(game.Look().Objects, objects) << "muted " << isMuted << ", battle " << battle;
        }
    }
}

template <class Ammo>
std::vector<Vector2Int> TilesOf() {
    std::vector<Vector2Int> tiles;
    for (const ICollider* collider : CollisionManager::GetAllCollider(nullptr)) {
        if (dynamic_cast<const Ammo*>(collider)) tiles.push_back(collider->CurrentLocation());
    }
    return tiles;
}

class WeaponButtons : public testing::Test {
protected:
    static constexpr Vector2Int Button{4, 16};

    void StartWith(const std::string& weaponId) {
        _game.ManTheWall({weaponId});
        _game.StartBattle();
    }
    int FullSlots() { return _game.Look().Weapons.at(0).FullSlots; }
    void WaitUntilFull() {
        // Waits in steps of 100 ms, for 20 seconds at the most, and stops as soon as a slot is
        // full.
        for (int turn = 0; turn < 200 && FullSlots() == 0; ++turn) _game.Wait(100);
        ASSERT_EQ(FullSlots(), 1);
    }
    void DragTo(Vector2Int tile) { _game.Drag(_game.At(Button), _game.At(tile)); }

    CastleScenario _game{{}, 4};
};

TEST_F(WeaponButtons, AMissileIsDraggedOntoATank) {
    StartWith("Missile");
    _game.Wait(9000);
    DragTo({6, 18});
    EXPECT_EQ(TilesOf<Missile>().size(), 0) << "launched before it was full";
    WaitUntilFull();

    _game.Tap(_game.At(Button));
    // There is no tank on this tile, so neither this drag nor the tap before it may use up the
    // slot.
    DragTo({3, 18});
    EXPECT_EQ(FullSlots(), 1) << "paid for a miss";

    DragTo({7, 18});
    EXPECT_EQ(FullSlots(), 0);
    ASSERT_EQ(TilesOf<Missile>().size(), 1);
    // The missile need not be exactly on the target's tile right after its launch, so some
    // distance is allowed.
    EXPECT_LE(TileDistance(TilesOf<Missile>()[0], {7, 18}), 1.5f);
}

TEST_F(WeaponButtons, AMineIsDraggedOntoATileOfTheEnemiesWay) {
    const auto laidMines = [this] {
        // A mine takes a moment to appear after the drag, so this waits up to two seconds before
        // it looks.
        _game.WaitUntil([] { return !TilesOf<Landmine>().empty(); }, 2000);
        return TilesOf<Landmine>();
    };
    StartWith("Landmine");
    WaitUntilFull();
    // This tile is not on the enemies' way, so no mine is laid and the slot stays full.
    DragTo({6, 28});
    EXPECT_EQ(FullSlots(), 1);
    DragTo({3, 21});
    EXPECT_EQ(FullSlots(), 0);
    EXPECT_EQ(laidMines(), (std::vector<Vector2Int>{{3, 21}}));

    // A press that begins before the slot is full shows no aim, but still lays the mine under the finger.
    _game.Press(_game.At(Button));
    WaitUntilFull();
    _game.Move(_game.At({9, 22}));
    _game.Release();
    EXPECT_EQ(laidMines(), (std::vector<Vector2Int>{{9, 22}}));
}

TEST_F(WeaponButtons, AttackersAreTappedAndComeFromEachSideInTurn) {
    StartWith("TankAttacker");
    // The first attacker comes in at column 0 and the second at column 12.
    for (const int column : {0, 12}) {
        WaitUntilFull();
        // A drag, which launches a missile or lays a mine, must do nothing here. Only the tap
        // below uses the slot.
        DragTo({6, 18});
        EXPECT_EQ(FullSlots(), 1);
        _game.Tap(_game.At(Button));
        EXPECT_EQ(FullSlots(), 0);
        EXPECT_EQ(std::ranges::count(_game.TanksOfTeam(Mine), Vector2Int{column, 21}, &TankView::Tile), 1);
    }
}

}  // namespace
}  // namespace Game
