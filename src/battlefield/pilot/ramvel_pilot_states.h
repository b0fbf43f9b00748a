#pragma once

#include "battlefield/pilot/ai_pilot_states.h"

namespace Game {

struct RamvelCommand;

/// A besieger. It moves between the tiles marked for it, and shoots at nothing but the castle wall.
class RamvelEnemyPilotControlState final : public AiPilotControlState {
public:
    explicit RamvelEnemyPilotControlState(TankPilot& pilot) : AiPilotControlState(pilot) {}

private:
    std::vector<IBattleKey*> AttackEnemies() const override;
    Vector2Int GenerateTargetLoc() const override;
};

/// A tank that the player has sent out. It roams the ground before the wall.
class RamvelPartnerPilotControlState final : public AiPilotControlState {
public:
    explicit RamvelPartnerPilotControlState(TankPilot& pilot) : AiPilotControlState(pilot, true) {}

private:
    Vector2Int GenerateTargetLoc() const override;
};

/// A defender. It keeps its tile, fires faster as the player's rank rises, and launches what the weapon buttons order.
class RamvelPilotDefenseState final : public AbstractPilotState {
public:
    RamvelPilotDefenseState(TankPilot& pilot, bool mainWeaponLaunchAble);

private:
    Ref<IState> ProcessTankCommand(const TankCommand& command);
    Ref<IState> ProcessRamvelCommand(const RamvelCommand& command);

    void OnEnter() override { ScheduleMainWeapon(); }
    float CanSeeDistance() const override;
    void LaunchMainWeapon() override;
    /// Looks for no target: an aimed weapon goes straight up the map.
    WeaponType PreLaunchSubWeapon(WeaponEquipIndex slot, const IEquipment& equipment) override;

    void ScheduleMainWeapon();

    const bool _mainWeaponLaunchAble;
};

}  // namespace Game
