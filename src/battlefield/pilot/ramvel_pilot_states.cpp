/*
 * Gives the castle defence its three pilots. The two roaming ones reuse the timers of
 * AiPilotControlState and differ in where they drive, how soon they set off and what they shoot
 * at. The defender gives no order to move and has one delay, for its main weapon, while a
 * RamvelCommand launches its sub weapons. An unlock command sets that delay again after an aimed
 * shot.
 */
#include "battlefield/pilot/ramvel_pilot_states.h"

#include "battlefield/collision.h"
#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/tank.h"
#include "data/commands.h"
#include "data/progress_formulas.h"
#include "framework/random_utils.h"

namespace Game {
namespace {

// The corners of the ground that the player's attackers roam.
constexpr Vector2Int SortieMin{3, 20};
constexpr Vector2Int SortieMax{9, 24};

constexpr float DefenderSightInTiles = 12;
constexpr int64_t DefenderAimMs = 50;
constexpr Vector2 FarUpTheMap{0, 1280};

/// The first of a few draws that no tank stands on.
Vector2Int DrawFreeTile(const auto& draw) {
    constexpr int Tries = 10;
    for (int i = 0; i < Tries; ++i) {
        if (const Vector2Int tile = draw(); !TileMapManager::Current().HasTank(tile)) return tile;
    }
    // AiPilotControlState asks again after half a move delay, so a crowded map costs ten draws and
    // not an endless loop.
    return Constants::Vector2IntDummy;
}

}  // namespace

std::vector<IBattleKey*> RamvelEnemyPilotControlState::AttackEnemies() const {
    return CollisionManager::GetAllCastleWallParts(&_vehicle, true);
}

Vector2Int RamvelEnemyPilotControlState::GenerateTargetLoc() const {
    const std::vector<Vector2Int>& tiles = TileMapManager::Current().EnemyMoveLocations();
    if (tiles.empty()) return Constants::Vector2IntDummy;
    return DrawFreeTile([&] { return tiles[RandomUtils::Next(static_cast<int>(tiles.size()))]; });
}

Vector2Int RamvelPartnerPilotControlState::GenerateTargetLoc() const {
    return DrawFreeTile([] {
        // Next leaves out its upper bound, so the + 1 admits column 9 and row 24: 7 by 5 tiles in
        // all.
        return Vector2Int{RandomUtils::Next(SortieMin.x, SortieMax.x + 1),
                          RandomUtils::Next(SortieMin.y, SortieMax.y + 1)};
    });
}

RamvelPilotDefenseState::RamvelPilotDefenseState(TankPilot& pilot, bool mainWeaponLaunchAble)
    : AbstractPilotState(pilot, true), _mainWeaponLaunchAble(mainWeaponLaunchAble) {
    Bind(&RamvelPilotDefenseState::ProcessTankCommand);
    Bind(&RamvelPilotDefenseState::ProcessRamvelCommand);
}

Ref<IState> RamvelPilotDefenseState::ProcessTankCommand(const TankCommand& command) {
    if (command.LockOperation == false) ScheduleMainWeapon();
    if (EndsControl(command)) return Make<AiPilotIdleState>(_pilot);
    return Retain;
}

Ref<IState> RamvelPilotDefenseState::ProcessRamvelCommand(const RamvelCommand& command) {
    if (command.LaunchedEquipmentIndex == WeaponEquipIndex::Dummy) return Retain;
    // After an aimed weapon the main one stays silent until the shot has ended.
    if (!IsAimed(LaunchSubWeapon(command.LaunchedEquipmentIndex))) ScheduleMainWeapon();
    return Retain;
}

float RamvelPilotDefenseState::CanSeeDistance() const {
    return DefenderSightInTiles * TileMapManager::Current().TileWidth();
}

void RamvelPilotDefenseState::LaunchMainWeapon() {
    // Set first, so the cycle goes on whether the tank fires or just looks around.
    ScheduleMainWeapon();
    if (_mainWeaponLaunchAble) {
        AbstractPilotState::LaunchMainWeapon();
    } else {
        LookAround();
    }
}

WeaponType RamvelPilotDefenseState::PreLaunchSubWeapon(WeaponEquipIndex slot, const IEquipment& equipment) {
    // This type aims along a direction, the other aimed ones at a point, so it is tested first.
    if (equipment.Type() == WeaponType::SubAimingCross) {
        AimLaser(slot, EightWay::Up, DefenderAimMs);
    } else if (IsAimed(equipment.Type())) {
        // A tank at (100, 200) aims at (100, 1480).
        AimAt(slot, _vehicle.GetPosition() + FarUpTheMap, DefenderAimMs);
    } else {
        _pilot.OperateLaunchSubWeapon(slot);
    }
    // ProcessRamvelCommand judges by this type whether the main weapon must stay silent.
    return equipment.Type();
}

/// From 350 to 2829 ms at the first rank, down to 300 to 799 ms at the last.
void RamvelPilotDefenseState::ScheduleMainWeapon() {
    const int rank = RamvelPlayerRankManager::CurrentRank();
    const int minMs = 350 - rank / 2;
    // At rank 50 this is 325 + 2500 - 1000 = 1825, so delays run from 325 to 1824 ms. The span
    // shrinks by 20 ms a rank and would be empty at 125.
    const int maxMs = minMs + 2500 - 20 * rank;
    Delay(&RamvelPilotDefenseState::LaunchMainWeapon, RandomUtils::Next(minMs, maxMs));
}

}  // namespace Game
