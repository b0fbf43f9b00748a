/*
 * Carries a tank over a Ramvel map with simulated touches and checks where it ends, when it can
 * fire and what gets saved. The fixture places two tanks, makes one of them draggable and passes
 * itself as the finder that reports which tile is taken. The tests lift the tank with CarryTo,
 * then release it, switch dragging off or leave the battle.
 */
#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/tank/base_ramvel_dragging_state.h"
#include "shell/triggers.h"
#include "support/battle_test.h"

namespace Game {
namespace {

class TankDragging : public BattleTest, public IDraggableFinder {
protected:
    static constexpr Vector2Int Home{6, 13};
    static constexpr Vector2Int Taken{4, 13};

    TankDragging() {
        StartBattle("ramvel01_portrait", GamePlayMode::Ramvel);
        LookAt({520, 1000});
        _tank = AddTank(Make<AiPilot>(0), Home);
        _neighbour = AddTank(Make<AiPilot>(0), Taken);
        // Only the first tank is listed, and the neighbour just occupies a tile.
        Triggers::Instance().TriggerEnableDragging({_tank->TopicId()}, this);
        Step();
    }

    IDraggable* FindMyStuffOnLoc(const IDraggable* exclude, Vector2Int loc) override {
        for (Tank* tank : {_tank.Get(), _neighbour.Get()}) {
            // A carried tank already reports the tile it hovers over, so without the exclusion it
            // would find itself there and block its own drop.
            if (tank != exclude && tank->CurrentLocation() == loc) return tank;
        }
        return nullptr;
    }

    /// The finger stays below the tank that it carries.
    void CarryTo(Vector2Int tile) {
        Press(Root().TileMapLayerToScreen(_tank->GetPosition()));
        Wait(300);
        // The finger goes 80 points below the centre of the tile because the tank hangs above it.
        // The 10 points sideways make the aim inexact, yet ExpectAtWorkOn wants the exact centre.
        Move(Root().TileMapLayerToScreen(CenterOf(tile) + Vector2{10, -80}));
        Step();
    }

    void ExpectAtWorkOn(Vector2Int tile) {
        EXPECT_EQ(_tank->GetPosition(), CenterOf(tile));
        EXPECT_EQ(_tank->ScaleX(), 1);
        EXPECT_TRUE(_tank->Head().IsReadyToFire());
    }

    Ref<Tank> _tank;
    Ref<Tank> _neighbour;
};

TEST_F(TankDragging, AFreeDefenceOrGarageTileTakesTheTankAndAnyOtherSendsItBack) {
    auto& saves = Overhear<RamvelCommand>(Constants::QorGameTopicId);
    // The order matters, as each drop starts where the last one left the tank. Putting it back on
    // its own tile counts as accepted and is saved too.
    const std::pair<Vector2Int, bool> drops[] = {{Taken, false}, {{6, 16}, false}, {{6, 17}, false},
                                                 {Home, true},   {{8, 18}, true},  {{3, 9}, true}};
    for (const auto& [tile, isAccepted] : drops) {
        SCOPED_TRACE(testing::Message() << tile.x << ',' << tile.y);
        const Vector2Int from = _tank->CurrentLocation();
        saves.clear();
        CarryTo(tile);
        EXPECT_EQ(_tank->CurrentLocation(), tile);
        EXPECT_FALSE(_tank->Head().IsReadyToFire());
        Release();
        Wait(500);
        ExpectAtWorkOn(isAccepted ? tile : from);
        EXPECT_EQ(saves.size(), isAccepted ? 1u : 0u);
    }
}

TEST_F(TankDragging, ATankStillInTheAirWhenTheGarageClosesGoesBack) {
    CarryTo({6, 17});
    // Nothing is released here, so switching the dragging off must bring the tank home by itself.
    Triggers::Instance().TriggerDisAbleDragging({_tank->TopicId()});
    Wait(500);
    ExpectAtWorkOn(Home);
    EXPECT_TRUE(Map().HasTank(Home));
}

TEST_F(TankDragging, TheBattleMayEndInMidDrag) {
    CarryTo({6, 17});
    EnterBlank();
    // The finger lifts only after the battle has gone, which must do no harm. The fixture's
    // reference keeps the disposed tank readable for the check below.
    Release();
    EXPECT_TRUE(_tank->IsDisposed());
}

}  // namespace
}  // namespace Game
