/*
 * Fires each kind of ammunition on small sketched maps and checks damage, timing, range and sounds
 * against tables of expected numbers. A typical test starts a range, adds tanks by tile, fires,
 * lets the shot finish and compares the losses. Where one map serves several cases, the tanks
 * usually have to be deleted after each so that they do not stand in the next one's way. Times are
 * in milliseconds and positions in points, with tiles converted through the tile size.
 */
#include "weapon_test.h"

namespace Game {
namespace {

using Ammunition = WeaponTest;

/// An enemy four tiles down the line, with a partner before it and a second enemy behind it.
TEST_F(Ammunition, HurtsEnemiesOnTimeAndSparesPartners) {
    // First and Second are the losses expected of the nearer and the farther enemy, so a zero in
    // Second means that the shot stops at the first. The Laser's 25.09 is 13 hits of 1.93, and the
    // ChainBola's 30 is a hit of 20 and one of 10, as the castle wall's table below lists them.
    const struct {
        const char* Weapon;
        float First;
        float Second;
        int HitMs;
    } cases[] = {
        {"Bullet", 1, 0, 780},           {"Knife", 1, 0, 570},           {"Shuriken", 1, 0, 870},
        {"Missile", 5, 0, 1480},         {"HardMissile", 5, 0, 1880},    {"FumaShuriken", 6, 6, 520},
        {"FireBall", 6, 6, 770},         {"DoubleMoonSlash", 5, 5, 290}, {"Mortar", 6, 6, 520},
        {"Laser", 25.09f, 25.09f, 1020}, {"ChainBola", 30, 30, 970},
    };
    StartRange(OpenField(12, 5));
    // The two targets are on side 2, which both shooting sides can hurt, so the same numbers hold
    // for either.
    for (const int side : {Ours, Theirs}) {
        for (const auto& [weapon, first, second, hitMs] : cases) {
            SCOPED_TRACE(weapon);
            const Ref<Tank> tanks[] = {AddShooter(weapon, {1, 2}, side), AddShooter("Bullet", {4, 2}, side),
                                       AddShooter("Bullet", {5, 2}, 2), AddShooter("Bullet", {6, 2}, 2)};
            // Ten points nearer to the shooter than the centre of its tile.
            tanks[3]->PlaceAt(CenterOf({6, 2}) - Vector2{10, 0});
            const auto& [shooter, partner, enemy, enemyBehind] = tanks;
            const auto shot = Fire(*shooter);
            ASSERT_TRUE(shot);
            // The clock stops at the nearer enemy's first loss; the totals are compared after the
            // shot has finished.
            EXPECT_NEAR(TimeUntil([&tanks] { return Loss(*tanks[2]) > 0; }), hitMs, 60);
            Finish(*shot);
            EXPECT_NEAR(Loss(*enemy), first, 0.01f);
            EXPECT_NEAR(Loss(*enemyBehind), second, 0.01f);
            EXPECT_EQ(Loss(*shooter) + Loss(*partner), 0);
            // The range is started once for all cases, so leftover tanks would block the next
            // shot.
            for (const Ref<Tank>& tank : tanks) tank->TriggerDelete();
        }
    }
}

TEST_F(Ammunition, TheCastleWallIsHurtOnceHoweverManyOfItsPartsAreCovered) {
    // Hits lists the separate blows that the wall should take from one shot, in order. A shot that
    // covers two parts must still give one entry per blow, not two.
    const struct {
        const char* Weapon;
        int Row;
        std::vector<float> Hits;
    } cases[] = {
        {"Bullet", 23, {1}},          {"Missile", 23, {5}},
        {"FumaShuriken", 23, {6}},    {"FireBall", 23, {6}},
        {"DoubleMoonSlash", 23, {5}}, {"Mortar", 23, {6}},
        {"Landmine", 20, {8}},        {"Laser", 23, std::vector(13, 1.93f)},
        {"ChainBola", 23, {20, 10}},
    };
    StartBattle("ramvel01_portrait", GamePlayMode::Ramvel);
    LookAt(CenterOf({6, 23}));
    WaitOutCoolDowns();
    for (const int side : {Theirs, Ours}) {
        for (const auto& [weapon, row, hits] : cases) {
            SCOPED_TRACE(weapon);
            WatchWall();
            const Ref<Tank> shooter = AddShooter(weapon, {6, row}, side);
            shooter->PlaceAt(shooter->GetPosition() + Vector2{Tile / 2 - 5, 0});  // Over the seam between two parts.
            Finish(*Fire(*shooter, EightWay::Down));
            // The same shot from our side must leave the wall with no hits at all.
            EXPECT_EQ(WallHits(), side == Theirs ? hits : std::vector<float>{});
            shooter->TriggerDelete();
        }
    }
}

TEST_F(Ammunition, AStraightShotEndsAtItsRangeOrWhereTheGroundStopsIt) {
    // EndTile is measured in tiles from the left edge of the map. A Bullet that leaves the muzzle
    // at 1 and ends at 11 has flown ten tiles, and a Knife that ends at 8 has flown seven. On the
    // lane of four tiles the Bullet ends at the edge of the map. Terrain 2 stops a Bullet fired
    // from plain ground, but not one fired from terrain 1, which goes on to the iron at 6.
    const struct {
        const char* Weapon;
        const char* Lane;
        float EndTile;
        const char* Sound;
    } cases[] = {
        // The muzzle is half a tile ahead of the tank's centre, so on the edge of the second tile.
        {"Bullet", ".....~~.1.....", 11, nullptr},
        {"Knife", "..............", 8, nullptr},
        {"Shuriken", "..............", 8, nullptr},
        {"Bullet", "....", 4, nullptr},
        {"Bullet", "....#.", 4, "snd_hit_iron"},
        {"Bullet", "....2.", 4, "snd_bullet_hit"},
        {"Bullet", "1...2.#", 6, "snd_hit_iron"},
        {"Bullet", "....b.", 4, "snd_bullet_hit"},
        {"DoubleMoonSlash", "..b...........#.", 14, nullptr},
        {"FireBall", "..............#.", 14, nullptr},
    };
    for (const auto& [weapon, lane, endTile, sound] : cases) {
        SCOPED_TRACE(std::string(weapon) + " over " + lane);
        StartRange({lane});
        const auto shot = Fire(*AddShooter(weapon, {0, 0}));
        // Drops the sounds of firing, so that what is counted below comes from the flight and its
        // end.
        Device().Audio().History.clear();
        Finish(*shot);
        EXPECT_NEAR(shot->X() / Tile, endTile, 0.25f);
        EXPECT_EQ(Device().Audio().History.size(), sound ? 1u : 0u);
        // The null test comes first because the silent cases have no name to look up.
        EXPECT_TRUE(!sound || TimesPlayed(sound) == 1);
    }
}

TEST_F(Ammunition, InTheCastleDefenceNothingBigReachesPastTheView) {
    StartRange(OpenField(20, 3), GamePlayMode::Ramvel);
    LookAt(CenterOf({4, 1}));
    // Eleven tiles from the shooters, yet within reach by distance alone: in the test above a
    // FireBall from tile 0 got as far as tile 14.
    const Ref<Tank> unseen = AddShooter("Bullet", {12, 1}, Theirs);
    for (const char* weapon : {"FumaShuriken", "FireBall", "DoubleMoonSlash", "Laser", "ChainBola"}) {
        Finish(*Fire(*AddShooter(weapon, {1, 1})));
        EXPECT_EQ(Loss(*unseen), 0) << weapon;
    }
}

TEST_F(Ammunition, ShotsThatMeetWearEachOtherDown) {
    // The numbers fit each shot losing what the other one had. A HardMissile keeps 7 after a
    // Bullet and 3 after a Missile, which agrees with 8 less 1 and 8 less 5.
    const struct {
        const char* Ours;
        const char* Theirs;
        float OurHpLeft;
        float TheirHpLeft;
    } cases[] = {
        {"Bullet", "Bullet", 0, 0},   {"Shuriken", "Bullet", 0.5f, 0},  {"HardMissile", "Bullet", 7, 0},
        {"FireBall", "Knife", 11, 0}, {"Missile", "HardMissile", 0, 3},
    };
    StartRange(OpenField(9, 1));
    for (const auto& [ours, theirs, ourHpLeft, theirHpLeft] : cases) {
        SCOPED_TRACE(std::string(ours) + " against " + theirs);
        const Ref<Tank> left = AddShooter(ours, {0, 0});
        // Here Theirs is the side; the weapon of the case is the lower-case name.
        const Ref<Tank> right = AddShooter(theirs, {8, 0}, Theirs);
        const auto a = Fire(*left);
        const auto b = Fire(*right, EightWay::Left);
        // Stops at the first of the two to vanish, so the survivor's points are read right after
        // the meeting.
        TimeUntil([&] { return !a->IsOnDisplay() || !b->IsOnDisplay(); });
        EXPECT_EQ(a->Hp(), ourHpLeft);
        EXPECT_EQ(b->Hp(), theirHpLeft);
        left->TriggerDelete();
        right->TriggerDelete();
    }
}

TEST_F(Ammunition, ABigTankThrowsABiggerBlastButNoFurther) {
    StartRange(OpenField(12, 1));
    // The same landing point is used for all three scales, four and a half tiles from the
    // shooter's centre.
    const Vector2 landing = CenterOf({0, 0}) + Vector2{4.5f * Tile, 0};
    // The radii fit 2.5 tiles times a scale held between 1 and 1.5: 0.5 still gives 2.5, 1.2 gives
    // 3, and 2 gives 3.75.
    const std::pair<float, float> cases[] = {{0.5f, 2.5f}, {1.2f, 3}, {2, 3.75f}};
    for (const auto& [scale, radiusInTiles] : cases) {
        const Ref<Tank> shooter = AddShooter("Mortar", {0, 0});
        const Ref<Tank> inside = AddShooter("Bullet", {0, 0}, Theirs);
        const Ref<Tank> outside = AddShooter("Bullet", {0, 0}, Theirs);
        shooter->SetScale(scale);
        // One tank stands a point within the radius beyond the landing, the other a point outside
        // it on the near side. For a radius of 3 tiles of 80 points that is 239 and 241 points
        // away.
        inside->PlaceAt(landing + Vector2{radiusInTiles * Tile - 1, 0});
        outside->PlaceAt(landing - Vector2{radiusInTiles * Tile + 1, 0});
        Finish(*Fire(*shooter));
        EXPECT_EQ(Loss(*inside), 6) << scale;
        EXPECT_EQ(Loss(*outside), 0) << scale;
    }
}

TEST_F(Ammunition, AMortarReachesFromTwoTilesToSeven) {
    StartBattleOn(OpenField(3, 3));
    const Ref<Tank> tank = AddShooter("Mortar", {0, 0});
    // A cast to a reference throws when the launcher is of another kind, so the test fails here
    // and not on a null pointer.
    const auto& mortar = dynamic_cast<ISubAimingRadius&>(LauncherOf(*tank));
    // Both limits belong to the range: exactly 2 and exactly 7 tiles are accepted. The farther
    // points lie off this small field, since only the distance is asked about.
    const std::pair<float, bool> cases[] = {{1.99f, false}, {2, true}, {7, true}, {7.01f, false}};
    for (const auto& [tiles, isInRange] : cases) {
        EXPECT_EQ(mortar.IsInAttackRange(tank->GetPosition() + Vector2{0, tiles * Tile}), isInRange) << tiles;
    }
}

TEST_F(Ammunition, AMortarBlastTakesItsOwnSidesMinesButARingLeavesThem) {
    // The iron at tile 6 ends the FireBall's flight right beside the mine on tile 5.
    StartRange({"......#."});
    for (const auto& [weapon, isSetOff] : {std::pair("FireBall", false), std::pair("Mortar", true)}) {
        const auto mine = Fire(*AddShooter("Landmine", {5, 0}));
        Finish(*Fire(*AddShooter(weapon, {0, 0})));
        // A mine that has been set off has no points left.
        EXPECT_EQ(mine->Hp() == 0, isSetOff) << weapon;
    }
}

TEST_F(Ammunition, ARingSparesWhatItsShotHasHitAlready) {
    StartRange({"...b.",  //
                "...b."});
    // Taken before any tank is added, while the two bricks are the colliders on the map. The first
    // is expected to be the upper one.
    const std::vector<ICollider*> bricks = CollisionManager::GetAllCollider(nullptr);
    const auto& upper = Overhear<DamageCommand>(bricks[0]->TopicId());
    const auto& lower = Overhear<DamageCommand>(bricks[1]->TopicId());
    // The shot flies along the upper row and strikes that brick itself, then its ring spreads over
    // both. Each brick must hear of damage once, so the ring has to leave out the upper one.
    Finish(*Fire(*AddShooter("FireBall", {0, 0})));
    EXPECT_EQ(upper.size(), 1u);
    EXPECT_EQ(lower.size(), 1u);
}

TEST_F(Ammunition, AMissileFindsItsWayRoundToTheNearestEnemy) {
    // The column at tile 3 is closed except in the top row. The shooter fires left, away from both
    // enemies, so the missile has to turn and go round through that gap.
    StartRange({"...........",  //
                "...#.......",  //
                "...b.......",  //
                "...#.......",  //
                "...#......."});
    const Ref<Tank> far = AddShooter("Bullet", {10, 4}, Theirs);
    const Ref<Tank> near = AddShooter("Bullet", {5, 2}, Theirs);
    Finish(*Fire(*AddShooter("Missile", {1, 2}), EightWay::Left));
    EXPECT_EQ(Loss(*near), 5);
    EXPECT_EQ(Loss(*far), 0);
}

TEST_F(Ammunition, AMissileThatHitsNothingRunsOutOfFuelOrTime) {
    for (const auto& [weapon, flightMs] : {std::pair("Missile", 8050), std::pair("HardMissile", 10'000)}) {
        StartRange(OpenField(30, 1));
        // A target at the far end, 29 tiles away, which the missile is not expected to reach
        // before its flight is over.
        AddShooter("Bullet", {29, 0}, Theirs);
        const auto missile = Fire(*AddShooter(weapon, {0, 0}));
        EXPECT_NEAR(TimeUntil([&] { return !missile->IsOnDisplay(); }), flightMs, 60) << weapon;
    }
}

// Lays mines on a single row of fourteen tiles and times their explosions. A mine counts as armed
// when it comes on display and as exploded when it leaves it, and both waits run the game until
// then.
class Mines : public WeaponTest {
protected:
    /// It is armed when this returns, and its tank has driven off.
    Ref<AbstractAmmo> Lay(Vector2Int tile) {
        // Each call replaces the remembered tank, but the earlier one stays on the field unless
        // the test deletes it.
        _layer = AddShooter("Landmine", tile);
        const auto mine = Fire(*_layer);
        // Tile 0 is far enough from the mines laid in these tests not to shorten their fuses.
        _layer->PlaceAt(CenterOf({0, 0}));
        TimeUntil([&] { return mine->IsOnDisplay(); });
        return mine;
    }
    int TimeToExplode(const AbstractAmmo& mine) {
        return TimeUntil([&] { return !mine.IsOnDisplay(); });
    }

    void SetUp() override { StartRange(OpenField(14, 1)); }

    Ref<Tank> _layer;
};

TEST_F(Mines, TheFuseIsShorterWhileAnyTankIsNearAndStartsAgainWhenItLeaves) {
    // With no tank near, the full fuse of 6000 ms runs. The temporary reference keeps the mine
    // alive until the whole expression is done.
    EXPECT_NEAR(TimeToExplode(*Lay({8, 0})), 6000, 20);

    auto mine = Lay({8, 0});
    // The layer drives back on to its own mine, which shortens the fuse to 4000 ms but must not
    // hurt it.
    _layer->PlaceAt(mine->GetPosition());
    EXPECT_NEAR(TimeToExplode(*mine), 4000, 120);
    Finish(*mine);
    EXPECT_EQ(Loss(*_layer), 0);
    _layer->TriggerDelete();

    mine = Lay({8, 0});
    _layer->PlaceAt(CenterOf({6, 0}));
    // At two tiles the tank is near, and 3000 ms is still short of the 4000 ms fuse. Moving to two
    // and a half tiles counts as leaving, and the full 6000 ms must then run again; a fuse that
    // merely went on would have 3000 ms left.
    Wait(3000);
    _layer->PlaceAt(mine->GetPosition() - Vector2{2.5f * Tile, 0});
    EXPECT_NEAR(TimeToExplode(*mine), 6000, 120);
}

TEST_F(Mines, AnEnemysTouchSetsOffTheWholeRow) {
    const auto first = Lay({6, 0});
    const auto second = Lay({8, 0});
    const Ref<Tank> bystander = AddShooter("Bullet", {10, 0}, Theirs);
    const Ref<Tank> victim = AddShooter("Bullet", {6, 0}, Theirs);
    // The enemy stands on the first mine, which goes off almost at once and takes the second, two
    // tiles on, with it.
    EXPECT_LE(TimeToExplode(*first), 70);
    EXPECT_LE(TimeToExplode(*second), 40);
    Finish(*second);
    // A mine does 8. The victim on tile 6 is caught by both, 16 in all; the bystander on tile 10
    // is two tiles from the second and four from the first, and takes 8.
    EXPECT_EQ(Loss(*victim), 16);
    EXPECT_EQ(Loss(*bystander), 8);
}

TEST_F(Mines, TheFourthBulletSetsOneOffAndMissilesFlyOver) {
    const auto mine = Lay({4, 0});
    const Ref<Tank> enemy = AddShooter("Missile", {7, 0}, Theirs);
    const auto missile = Fire(*enemy, EightWay::Left);
    // The missile has to be a whole tile past the mine before it counts as having flown over. It
    // is then recycled and its tank deleted, so that neither disturbs the second half.
    TimeUntil([&] { return missile->X() < mine->X() - Tile; });
    missile->TriggerRecycle();
    enemy->TriggerDelete();

    const Ref<Tank> gun = AddShooter("Bullet", {3, 0});
    for (int bullet = 0; bullet < 4; ++bullet) {
        // Checked before every bullet, so the mine must outlast the first three and be gone after
        // the fourth.
        EXPECT_TRUE(mine->IsOnDisplay());
        Finish(*Fire(*gun));
    }
    EXPECT_FALSE(mine->IsOnDisplay());
}

TEST_F(Ammunition, ABeamEndsInTheFirstBrickAndGoesOnWhenThatFalls) {
    StartRange({"...s...#."});
    const Ref<Tank> behindBrick = AddShooter("Bullet", {5, 0}, Theirs);
    const Ref<Tank> behindIron = AddShooter("Bullet", {8, 0}, Theirs);
    Finish(*Fire(*AddShooter("Laser", {0, 0})));
    // Of the beam's 13 hits the brick at tile 3 takes 4 before it falls, and the other 9 reach the
    // tank behind it: 9 times 1.93 is 17.37. The iron at tile 7 shields the last tank throughout.
    EXPECT_NEAR(Loss(*behindBrick), (13 - 4) * 1.93f, 0.01f);
    EXPECT_EQ(Loss(*behindIron), 0);
}

TEST_F(Ammunition, TheCastlesAttackersChargeLongerThanItsDefenders) {
    // Here our side defends and theirs attacks. The charge is the time from firing until the shot
    // comes on display: a Laser takes 1000 ms against 1500, a ChainBola 600 against 1800.
    const struct {
        const char* Weapon;
        int Side;
        int ChargeMs;
    } cases[] = {{"Laser", Ours, 1000}, {"Laser", Theirs, 1500}, {"ChainBola", Ours, 600}, {"ChainBola", Theirs, 1800}};
    StartRange(OpenField(6, 1), GamePlayMode::Ramvel);
    for (const auto& [weapon, side, chargeMs] : cases) {
        const auto shot = Fire(*AddShooter(weapon, {0, 0}, side));
        EXPECT_NEAR(TimeUntil([&] { return shot->IsOnDisplay(); }), chargeMs, 20) << weapon << side;
    }
}

TEST_F(Ammunition, ABolasChainFollowsItOutAndBack) {
    StartRange({"........#"});
    const auto bola = Fire(*AddShooter("ChainBola", {0, 0}));
    TimeUntil([&] { return bola->IsOnDisplay(); });
    int mostLinks = 0;
    for (Step(); bola->IsOnDisplay(); Step()) {
        // The links share the bola's parent, so the bola itself is taken off the count.
        const int links = bola->Parent()->ChildCount() - 1;
        // There should be a link for every 29 points between the launch and the bola, on the way
        // out as well as back. The assertion ends the test at the first frame that is off.
        ASSERT_NEAR(static_cast<float>(links), Distance(bola->LaunchPosition(), bola->GetPosition()) / 29, 1.8f);
        mostLinks = std::max(mostLinks, links);
    }
    // From the muzzle at the edge of tile 1 to the iron at tile 8 is seven tiles. At 80 points
    // each that is 560 points, and 560 / 29 is 19.3, hence 19 links at the farthest.
    EXPECT_EQ(mostLinks, 19);
}

}  // namespace
}  // namespace Game
