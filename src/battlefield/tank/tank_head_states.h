#pragma once

#include "core/geometry.h"
#include "data/remote_message.h"
#include "data/weapon_kinds.h"
#include "framework/state.h"

namespace Game {

class TankHead;
struct TankCommand;

/// A turret at work. The device that controls the pilot decides and sends each change; the others replay it, so a shot
/// is launched everywhere under the same id.
class TankHeadState : public State, public IRemoteSerializable {
protected:
    TankHeadState(TankHead& head, bool isTimeAware);

    virtual Ref<IState> ProcessTankCommand(const TankCommand& command) = 0;
    virtual Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) = 0;

    bool IsController() const;
    /// Toward the command's aiming position; without one, the way the turret points.
    float AimOf(const TankCommand& command) const;

    Ref<IState> RemoteAndGoto(const Ref<TankHeadState>& next) const;
    /// Numbers a new shot and goes to launch it.
    Ref<IState> Fire(WeaponEquipIndex slot, float aim) const;
    Ref<IState> ShutdownIfAsked(const TankCommand& command) const;
    /// The state that the message describes; `Retain` when any of it is nonsense.
    Ref<IState> Replay(const RemoteMessage& message) const;

    TankHead& _head;
};

/// Follows the pilot's aim and takes launch orders. A turret that rests here lets a standing tank gain energy faster.
class TankHeadReadyState final : public TankHeadState {
public:
    explicit TankHeadReadyState(TankHead& head) : TankHeadState(head, true) {}

    std::optional<RemoteMessage> ToRemoteDto() const override;

private:
    Ref<IState> ProcessTankCommand(const TankCommand& command) override;
    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) override;
    void OnEnter() override { ScheduleRotationSync(); }
    Ref<IState> OnEnterTime() override;

    Ref<IState> Launch(const TankCommand& command);
    void ScheduleRotationSync();
    void SyncRotation();

    float _syncTargetRot = 0;
    float _prevSyncTargetRot = 0;
};

/// Launches on entry. After an aimed weapon it stays until the shot unlocks the tank.
class TankHeadFireState final : public TankHeadState {
public:
    struct Shot {
        WeaponEquipIndex Slot;
        float Aim;
        Vector2 TankPosition;
        int LaunchCount;
    };

    TankHeadFireState(TankHead& head, Shot shot) : TankHeadState(head, true), _shot(shot) {}

    std::optional<RemoteMessage> ToRemoteDto() const override;

private:
    Ref<IState> ProcessTankCommand(const TankCommand& command) override;
    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) override;
    void OnEnter() override;
    Ref<IState> OnEnterTime() override;

    const Shot _shot;
    bool _hasShotEnded = false;
};

/// Deaf to everything but a reboot.
class TankHeadShutdownState final : public State {
public:
    explicit TankHeadShutdownState(TankHead& head);

private:
    Ref<IState> ProcessTankCommand(const TankCommand& command);

    TankHead& _head;
};

}  // namespace Game
