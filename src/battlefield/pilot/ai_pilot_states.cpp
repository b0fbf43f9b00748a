/*
 * Chooses a computer pilot's role when play starts, and runs the wandering fighter.
 * AiPilotIdleState answers a start with the state for the game mode, side and extra data.
 * AiPilotControlState then lives on three delays: one picks a tile and hands it to the base class,
 * the others fire. A trip that ends schedules the next move through OnTripEnded, so moving goes on
 * only while a timer or a trip is pending.
 */
#include "battlefield/pilot/ai_pilot_states.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/pilot/drama_pilot_control_state.h"
#include "battlefield/pilot/ramvel_pilot_states.h"
#include "battlefield/tank/tank.h"
#include "data/commands.h"
#include "framework/game_camera.h"
#include "framework/random_utils.h"
#include "shell/qor_game.h"

namespace Game {
namespace {

struct RandomDelay {
    int MinMs;
    int MaxMs;

    // MaxMs itself is not drawn: MoveDelay gives 1000 to 3999 ms.
    int Draw() const { return RandomUtils::Next(MinMs, MaxMs); }
};

constexpr RandomDelay MoveDelay{1000, 4000};
constexpr RandomDelay MainWeaponDelay{350, 2850};
constexpr RandomDelay SubWeaponDelay{1500, 5000};

/// How many tries in a thousand reach for a sub weapon at all.
constexpr int SubWeaponPermille = 300;

/// Each is as likely as the next; most often the answer is none.
WeaponEquipIndex DrawSubWeapon(int subWeaponCount) {
    // With three sub weapons each gets 300 / 3 = 100 of the 1000 numbers: 0 to 99 gives slot 1,
    // 200 to 299 slot 3, and 300 upwards none. The count must be from 1 to 300, or one of the
    // divisions is by zero.
    const int drawn = RandomUtils::Next(1000) / (SubWeaponPermille / subWeaponCount);
    return drawn < subWeaponCount ? static_cast<WeaponEquipIndex>(1 + drawn) : WeaponEquipIndex::Dummy;
}

}  // namespace

AiPilotIdleState::AiPilotIdleState(TankPilot& pilot) : AbstractPilotState(pilot, false) {
    Bind(&AiPilotIdleState::ProcessGameCommand);
    Bind(&AiPilotIdleState::ProcessDramaCommand);
}

Ref<IState> AiPilotIdleState::ProcessGameCommand(const GameCommand& command) {
    if (!command.StartPlay) return Retain;
    if (!QorGame::IsCastleDefence()) return Make<AiPilotControlState>(_pilot);
    if (!_vehicle.IsOnMySide()) return Make<RamvelEnemyPilotControlState>(_pilot);
    if (command.StartPlayExtraData == PilotOrders::Attack) return Make<RamvelPartnerPilotControlState>(_pilot);
    // Extra data that matches neither order means defending with the main weapon.
    return Make<RamvelPilotDefenseState>(_pilot, command.StartPlayExtraData != PilotOrders::DontUseMainWeapon);
}

Ref<IState> AiPilotIdleState::ProcessDramaCommand(const DramaCommand& command) {
    return DramaPilotControlState::StartIfAsked(_pilot, command);
}

AiPilotControlState::AiPilotControlState(TankPilot& pilot, bool moveImmediately)
    : BasePilotAutoMoveState(pilot), _moveImmediately(moveImmediately) {
    Bind(&AiPilotControlState::ProcessTankCommand);
    Bind(&AiPilotControlState::ProcessDramaCommand);
}

void AiPilotControlState::OnEnter() {
    _pilot.OperateHeadRotation(MathUtils::CalcDegree(GameCamera::Default().Center() - _vehicle.GetPosition()));
    if (_moveImmediately) {
        CalcAndSetTargetLoc();
    } else {
        ScheduleMove();
    }
    ScheduleMainWeapon();
    ScheduleSubWeapon();
}

Ref<IState> AiPilotControlState::ProcessTankCommand(const TankCommand& command) {
    if (command.LockOperation == false) {
        ScheduleMove();
        ScheduleMainWeapon();
        ScheduleSubWeapon();
    }
    if (EndsControl(command)) return Make<AiPilotIdleState>(_pilot);
    return Retain;
}

Ref<IState> AiPilotControlState::ProcessDramaCommand(const DramaCommand& command) {
    return DramaPilotControlState::StartIfAsked(_pilot, command);
}

Vector2Int AiPilotControlState::GenerateTargetLoc() const {
    return TileMapManager::Current().GetRandomWalkable(_vehicle.CurrentLocation());
}

void AiPilotControlState::CalcAndSetTargetLoc() {
    if (!_pilot.IsController()) return ScheduleMove();
    const Vector2Int target = GenerateTargetLoc();
    if (target == Constants::Vector2IntDummy) {
        // Half a draw is 500 to 1999 ms, so a failed search is repeated sooner than a normal move.
        return Delay(&AiPilotControlState::CalcAndSetTargetLoc, MoveDelay.Draw() / 2);
    }
    SetTargetLocation(target);
}

void AiPilotControlState::StopMove() {
    BasePilotAutoMoveState::StopMove();
    // The base class calls this override before a new trip and at a trip's end, so a move still
    // pending cannot break in. Whoever stops the tank must schedule the next move afterwards, not
    // before.
    CancelDelay(&AiPilotControlState::CalcAndSetTargetLoc);
}

void AiPilotControlState::LaunchMainWeapon() {
    BasePilotAutoMoveState::LaunchMainWeapon();
    ScheduleMainWeapon();
}

void AiPilotControlState::TrySubWeapon() {
    const int subWeaponCount = static_cast<int>(_vehicle.Head().Equipments().size()) - 1;
    // With the main weapon alone there is nothing to draw, and DrawSubWeapon would divide by zero.
    // The timer then lapses until an unlock command sets it.
    if (subWeaponCount < 1) return;
    // Taking aim stops the other two timers. The end of the shot starts all three again.
    if (!IsAimed(LaunchSubWeapon(DrawSubWeapon(subWeaponCount)))) ScheduleSubWeapon();
}

void AiPilotControlState::ScheduleMove() { Delay(&AiPilotControlState::CalcAndSetTargetLoc, MoveDelay.Draw()); }

void AiPilotControlState::ScheduleMainWeapon() {
    Delay(&AiPilotControlState::LaunchMainWeapon, MainWeaponDelay.Draw());
}

void AiPilotControlState::ScheduleSubWeapon() { Delay(&AiPilotControlState::TrySubWeapon, SubWeaponDelay.Draw()); }

}  // namespace Game
