#pragma once

#include "battlefield/tank/tank_head_states.h"
#include "framework/qor_nodes.h"

namespace Game {

class IEquipment;

/// The tank is held still while the pilot chooses an aim. Ordering the same slot again gives it up.
class TankHeadAimingState : public TankHeadState {
public:
    std::optional<RemoteMessage> ToRemoteDto() const final;

protected:
    TankHeadAimingState(TankHead& head, WeaponEquipIndex slot, float headRotation, RemoteMessageType kind);

    /// The aim that the command settles on, if it is an order to fire.
    virtual std::optional<float> ChosenAim(const TankCommand& command) const = 0;
    /// Only the player's own tank shows any.
    virtual void AddVisuals(Node& visuals) = 0;

    Ref<IState> ProcessTankCommand(const TankCommand& command) override;

    /// Null when the turret has been re-equipped since the aim began.
    IEquipment* Equipment() const { return _equipment; }

private:
    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) final;
    void OnEnter() final;
    void OnExit() final { _visuals.DisposeAndReset(); }

    Ref<IState> GiveUp();

    const WeaponEquipIndex _equipIndex;
    const float _headRotation;
    const RemoteMessageType _kind;
    Weak<IEquipment> _equipment;
    Ref<QorContainer> _visuals;
};

/// For a laser: steering fires it along the nearest row or column.
class TankHeadAimingCrossState final : public TankHeadAimingState {
public:
    TankHeadAimingCrossState(TankHead& head, WeaponEquipIndex slot, float headRotation)
        : TankHeadAimingState(head, slot, headRotation, RemoteMessageType::TankHeadAimingCross) {}

private:
    std::optional<float> ChosenAim(const TankCommand& command) const override;
    void AddVisuals(Node& visuals) override;
    Ref<IState> OnEnterTime() override;

    Ref<QorSprite> _aimingEffect;
};

/// For a chain bola: the turret turns freely, and the main weapon's trigger fires it.
class TankHeadAimingDirectionState : public TankHeadAimingState {
public:
    TankHeadAimingDirectionState(TankHead& head, WeaponEquipIndex slot, float headRotation,
                                 RemoteMessageType kind = RemoteMessageType::TankHeadAimingDirection)
        : TankHeadAimingState(head, slot, headRotation, kind) {}

protected:
    void AddVisuals(Node& visuals) override;

private:
    std::optional<float> ChosenAim(const TankCommand& command) const final;
    Ref<IState> ProcessTankCommand(const TankCommand& command) final;
    Ref<IState> OnEnterTime() final;

    Ref<QorSprite> _aimingPointer;
};

/// For a mortar: the same, over the circle on which the shell will land.
class TankHeadAimingRadiusState final : public TankHeadAimingDirectionState {
public:
    TankHeadAimingRadiusState(TankHead& head, WeaponEquipIndex slot, float headRotation)
        : TankHeadAimingDirectionState(head, slot, headRotation, RemoteMessageType::TankHeadAimingRadius) {}

private:
    void AddVisuals(Node& visuals) override;
};

}  // namespace Game
