/*
 * Picks targets and gives the firing orders for a pilot's tank. The main weapon takes the first
 * enemy in sight, or else the head turns at random. A sub weapon needs a target that suits its
 * type, and is then either launched at once or launched and given a second order after a short
 * delay. The aimed direction and position carry the aim across that delay, so a new aim of the
 * same kind replaces the one before.
 */
#include "battlefield/pilot/abstract_pilot_state.h"

#include <algorithm>

#include "battlefield/collision.h"
#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/tank.h"
#include "data/commands.h"
#include "framework/game_camera.h"
#include "framework/random_utils.h"
#include "shell/qor_game.h"

namespace Game {
namespace {

constexpr float AimedRangeInTiles = 8;
constexpr int64_t AimMs = 100;

/// In floats, because either may be off the map.
Vector2 TilesBetween(const IStatefulNode& from, const IStatefulNode& to) {
    return to.CurrentLocation().ToVector2() - from.CurrentLocation().ToVector2();
}

}  // namespace

// The vehicle is taken by reference, so the pilot must already have one, and it has to outlive the
// state.
AbstractPilotState::AbstractPilotState(TankPilot& pilot, bool isTimeAware)
    : State(isTimeAware), _pilot(pilot), _vehicle(*pilot.Vehicle()) {}

float AbstractPilotState::CanSeeDistance() const {
    // With tiles 32 wide this is 352 in castle defence and 224 elsewhere.
    return TileMapManager::Current().TileWidth() * (QorGame::IsCastleDefence() ? 11.0f : 7.0f);
}

std::vector<IBattleKey*> AbstractPilotState::AttackEnemies() const {
    // FindTarget relies on the nearest enemy being first in this list.
    return CollisionManager::GetAllTanks(&_vehicle, true);
}

bool AbstractPilotState::MayLaunch() const {
    const bool isOnline = QorGame::PlayMode() == GamePlayMode::Multi;
    // Online, the local camera has no say; otherwise a tank out of view holds its fire. Being the
    // controller is required in both cases.
    return (isOnline || GameCamera::Default().IsInCamera(_vehicle.GetPosition())) && _pilot.IsController();
}

void AbstractPilotState::LaunchMainWeapon() {
    if (!MayLaunch()) return;
    const TileMapManager& map = TileMapManager::Current();
    const int range = static_cast<int>(CanSeeDistance());
    for (const IBattleKey* enemy : AttackEnemies()) {
        // Castle defence leaves the terrain out of the sight test.
        if (map.CanASeeB(_vehicle, *enemy, range, !QorGame::IsCastleDefence())) {
            return _pilot.OperateLaunchMainWeapon(enemy->GetPosition());
        }
    }
    LookAround();
}

void AbstractPilotState::LookAround() {
    const float heading = _vehicle.Body().Rotation();
    // Measured from the body, not from the head, so repeated looks do not drift. Facing 90 with a
    // half view of 60, the head turns somewhere between 30 and 150.
    _pilot.OperateHeadRotation(RandomUtils::Next(heading - HalfViewableDegree(), heading + HalfViewableDegree()));
}

WeaponType AbstractPilotState::LaunchSubWeapon(WeaponEquipIndex slot) {
    const IEquipment* equipment = _vehicle.Head().Equipment(slot);
    return equipment && MayLaunch() ? PreLaunchSubWeapon(slot, *equipment) : WeaponType::None;
}

WeaponType AbstractPilotState::PreLaunchSubWeapon(WeaponEquipIndex slot, const IEquipment& equipment) {
    const IBattleKey* target = equipment.CanLaunch() ? FindTarget(equipment) : nullptr;
    // None tells the caller that no order was given; any other type means that a launch or an aim
    // has begun.
    if (!target) return WeaponType::None;

    if (equipment.Type() == WeaponType::SubAimingCross) {
        // Counting in tiles ignores where each stands within its tile: a target five across and
        // one up is about 11 degrees off the row.
        AimLaser(slot, EightWay::FromDegree(MathUtils::CalcDegree(TilesBetween(_vehicle, *target))), AimMs);
    } else if (IsAimed(equipment.Type())) {
        AimAt(slot, target->GetPosition(), AimMs);
    } else {
        _pilot.OperateLaunchSubWeapon(slot);
    }
    return equipment.Type();
}

const IBattleKey* AbstractPilotState::FindTarget(const IEquipment& equipment) const {
    const std::vector<IBattleKey*> enemies = AttackEnemies();
    const auto suits = [&](const IBattleKey* enemy) {
        const float distance = Distance(_vehicle.GetPosition(), enemy->GetPosition());
        const Vector2 tiles = TilesBetween(_vehicle, *enemy);
        // An enemy in the tank's own tile is left out, as the tile difference would give no
        // direction. With tiles 32 wide the far limit is 256.
        const bool isInAimedRange =
            tiles.Length() >= 1 && distance <= AimedRangeInTiles * TileMapManager::Current().TileWidth();
        switch (equipment.Type()) {
            case WeaponType::SubAimingCross:
                // Only the nearest, and only when it is about in the tank's row or column.
                return enemy == enemies.front() && isInAimedRange && (std::abs(tiles.x) <= 1 || std::abs(tiles.y) <= 1);
            case WeaponType::SubAimingDirection: return isInAimedRange;
            case WeaponType::SubAimingRadius:
                // The cast is to a reference, so equipment of this type that lacks the interface
                // raises std::bad_cast.
                return dynamic_cast<const ISubAimingRadius&>(equipment).IsInAttackRange(enemy->GetPosition());
            default: return distance <= CanSeeDistance();
        }
    };
    // With no enemies the test never runs, so front() is not asked of an empty list.
    const auto found = std::ranges::find_if(enemies, suits);
    return found == enemies.end() ? nullptr : *found;
}

void AbstractPilotState::AimLaser(WeaponEquipIndex slot, EightWay direction, int64_t aimMs) {
    BeginAim(slot);
    _aimedDirection = direction;
    Delay(&AbstractPilotState::FireLaser, aimMs);
}

void AbstractPilotState::AimAt(WeaponEquipIndex slot, Vector2 position, int64_t aimMs) {
    BeginAim(slot);
    // The place is fixed now, so the shot goes to where the target stood when the aim began.
    _aimedPosition = position;
    Delay(&AbstractPilotState::FireAtAimedPosition, aimMs);
}

void AbstractPilotState::BeginAim(WeaponEquipIndex slot) {
    // A main shot still waiting would give the same order as FireAtAimedPosition, but with another
    // target, in the middle of the aim.
    CancelDelay(&AbstractPilotState::LaunchMainWeapon);
    StopMove();
    _pilot.OperateLaunchSubWeapon(slot);
}

void AbstractPilotState::FireLaser() {
    // A turret that was busy has not taken up the aim. If it is free by now, the order would drive the tank away.
    if (!_vehicle.Head().IsReadyToFire()) _pilot.OperateMove(_aimedDirection);
}

void AbstractPilotState::FireAtAimedPosition() { _pilot.OperateLaunchMainWeapon(_aimedPosition); }

bool AbstractPilotState::EndsControl(const TankCommand& command) const {
    // A reboot does not end control, nor does the deletion of another tank.
    return command.DeletedTank == &_vehicle || command.ShutdownOrReboot == ShutdownOrReboot::Shutdown;
}

}  // namespace Game
