/*
 * Pins down which colliders a hit query returns and in which order. The tests put probes, idle
 * tanks and sketched buildings on a map, move them about and compare the returned pointers with an
 * exact list, so a changed order fails just like a wrong member. They cover the overlap of
 * circles, the memory of a CollisionHandler, the search of a neighbourhood and the sorting of
 * targets by distance.
 */
#include "battlefield/collision.h"

#include <random>

#include "battlefield/map/collider_layer.h"
#include "battlefield/probe.h"
#include "support/battle_test.h"

namespace Game {
namespace {

using Colliders = std::vector<ICollider*>;
using Keys = std::vector<IBattleKey*>;

class CollisionTest : public BattleTest {
protected:
    static Ref<Probe> AddProbe(int teamId, Vector2 position, CollisionLayer layer = CollisionLayer::Middle) {
        auto probe = Make<Probe>(teamId, position);
        Map().AddWeapon(probe, layer);
        return probe;
    }
};

TEST_F(CollisionTest, CirclesOfTheSmallerSideMustOverlapByTheTolerance) {
    StartBattleOn({"...."});
    const auto hitter = AddProbe(0, {100, 40});
    const auto other = AddProbe(1, {});
    // Each case is gap, tolerance and outcome. Two probes hit when gap + tolerance is below 40:
    // 39.9 + 5 is too much, while 90 - 51 = 39 is enough, so a negative tolerance widens the
    // reach.
    const std::tuple<float, float, bool> cases[] = {
        {39.9f, 0, true}, {40, 0, false}, {39.9f, 5, false}, {90, -51, true}};
    for (const auto& [gap, tolerance, hits] : cases) {
        other->SetPosition(100 + gap, 40);
        // Each case needs a fresh handler, because one that has already hit the target would not
        // return it again.
        EXPECT_EQ(!CollisionHandler(*hitter).CollideUpdate(hitter, false, tolerance).empty(), hits) << gap;
    }
    other->RemoveFromParent();
    // By distance this would hit, as 90 - 99 is below 40, but a collider that is off the map
    // cannot be hit.
    EXPECT_FALSE(CollisionManager::HitTest(*hitter, *other, -99));
}

TEST_F(CollisionTest, AHitterMeetsEachEnemyOnceLayerByLayer) {
    StartBattleOn({".b"});
    const Vector2 spot{80, 40};
    const auto flying = AddProbe(1, spot);
    const auto hitter = AddProbe(0, spot);
    const auto partner = AddProbe(0, spot);
    const auto tank = AddIdleTank(1, {0, 0});
    const auto mine = AddProbe(1, spot, CollisionLayer::Lower);
    auto* brick = dynamic_cast<ICollider*>(Map().BuildingLayer().Children().front().Get());

    CollisionHandler handler(*hitter);
    // True asks for the lower layer alone. The mine is then missing from the second result because
    // it has already been hit, and the partner because it shares the hitter's team.
    EXPECT_EQ(handler.CollideUpdate(hitter, true, 5), Colliders{mine});
    EXPECT_EQ(handler.CollideUpdate(hitter, false, 5), (Colliders{tank, flying, brick}));
    EXPECT_EQ(handler.CollideUpdate(hitter, false, 5), Colliders{});
    handler.Refrash();
    handler.AddHitten(*tank);
    // Without a hitter nobody is spared, not even the hitter's own probe. Only the tank stays out,
    // since AddHitten has marked it as hit after Refrash emptied the memory.
    EXPECT_EQ(handler.CollideUpdate(nullptr, false, 5), (Colliders{mine, flying, hitter, partner, brick}));
}

TEST_F(CollisionTest, TheNeighbourhoodAgreesWithAFullScanWhateverHappensToTheLayer) {
    StartBattleOn(MapSketch(8, "..b..s.."));
    // The default seed makes each run repeat the same moves, so a failing round can be reproduced.
    // Positions run from -180 to 819 and thus go past all edges of the 640 wide map.
    std::mt19937 dice;
    const auto roll = [&dice](int below) { return static_cast<int>(dice() % below); };
    const auto anywhere = [&] { return Vector2Int{roll(1000) - 180, roll(1000) - 180}.ToVector2(); };
    // These references keep the probes alive while they are off the map.
    std::vector<Ref<Probe>> probes;
    for (int i = 0; i < 40; ++i) probes.push_back(AddProbe(i % 3, anywhere()));

    for (int round = 0; round < 1500; ++round) {
        Probe& probe = *probes[roll(40)];
        switch (roll(6)) {
            case 0: probe.SetPosition(anywhere()); break;
            case 1: probe.SetX(anywhere().x); break;
            // The largest possible scale grows with the rounds, from 0.5 in the first hundred to
            // 14.5 in the last, so that big radii come into play late.
            case 2: probe.SetScale(0.5f + static_cast<float>(roll(1 + round / 100))); break;
            case 3: probe.RemoveFromParent(); break;
            case 4: Map().AddWeapon(&probe, static_cast<CollisionLayer>(roll(2)), roll(8) - 1); break;
            default: Map().GetColliderLayers()[2]->SortByDepth();
        }
        const Vector2 center = anywhere();
        const auto reach = static_cast<float>(roll(200));
        Colliders expected = CollisionManager::GetAllCollider(&probe);
        // The plain definition to compare with: a collider is near when its circle touches the
        // reach, the exact edge included. The order of the full scan must be kept too.
        std::erase_if(expected, [&](ICollider* c) { return Distance(c->GetPosition(), center) > reach + c->Radius(); });
        ASSERT_EQ(CollisionManager::GetCollidersNear(center, reach, &probe), expected) << round;
    }
}

TEST_F(CollisionTest, TargetsComeNearestFirstForAFilterInsideTheMap) {
    StartBattleOn({"..W...b"});
    const auto far = AddIdleTank(2, {5, 0});
    const auto near = AddIdleTank(0, {1, 0});
    AddIdleTank(1, {3, 0});
    const auto seeker = AddProbe(1, CenterOf({0, 0}));
    IBattleKey* wall = CollisionManager::GetAllCastleWallParts(seeker, true).at(0);

    // From tile 0 the enemies lie 1, 2 and 5 tiles away. The tank on tile 3 belongs to the
    // seeker's own team and is left out.
    EXPECT_EQ(CollisionManager::GetAllBattleKeys(seeker, true), (Keys{near, wall, far}));
    EXPECT_EQ(CollisionManager::GetNearestEnemy(*seeker), near.Get());
    EXPECT_EQ(CollisionManager::GetAllBattleKeys(near, true).size(), 2U) << "the wall is on the player's side";
    EXPECT_EQ(CollisionManager::GetAllTanks(seeker, true), (Keys{near, far}));
    EXPECT_EQ(Map().GetAllTanksOfTankLayer(seeker, true), (std::vector<Tank*>{near, far}));
    // Off the map there is no sorting by distance: the tanks come in the order in which they were
    // added above, and the "nearest" enemy is simply the first of them.
    seeker->SetX(-1);
    EXPECT_EQ(CollisionManager::GetAllTanks(seeker, true), (Keys{far, near}));
    EXPECT_EQ(CollisionManager::GetNearestEnemy(*seeker), far.Get());
}

}  // namespace
}  // namespace Game
