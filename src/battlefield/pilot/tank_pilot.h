#pragma once

#include "battlefield/pilot/pilot.h"
#include "data/weapon_kinds.h"
#include "display/stateful_object.h"
#include "framework/eight_way.h"

namespace Game {

struct TankCommand;

/// The local player's pilot, and the base of the computer's. It drives by posting commands to its tank.
///
/// The player's pilot can outlive its tank, controls and all. Without a tank, or once disposed, its orders are dropped.
class TankPilot : public AbstractPilot {
public:
    TankPilot(std::string topicId, int teamId);

    bool IsController() const override { return true; }
    void Enter(Tank& tank) override;
    void Leave() override;

    StatefulObject& StatefulObj() const { return *_statefulObj; }

    /// The centre stops the tank. A laser that is being aimed fires that way.
    void OperateMove(EightWay dir, bool byVirtualJoyStick = false);
    void OperateHeadRotation(float targetRotation, bool byVirtualJoyStick = false);
    /// Toward the whole-numbered point nearest to `lookAt`.
    void OperateHeadRotation(Vector2 lookAt);
    /// A chain bola or a mortar that is being aimed fires in its place.
    void OperateLaunchMainWeapon(Vector2 aimingPosition, bool byVirtualJoyStick = false);
    /// The same slot again gives up the aim.
    void OperateLaunchSubWeapon(WeaponEquipIndex equipIndex, bool byVirtualJoyStick = false);

protected:
    virtual Ref<State> CreateFirstState();
    void OnDispose() override;

private:
    void Order(const TankCommand& command);

    Ref<StatefulObject> _statefulObj;
};

}  // namespace Game
