#pragma once

#include <optional>

#include "data/weapon_kinds.h"
#include "display/abstract_touchable.h"
#include "framework/eight_way.h"
#include "framework/qor_movie_clip.h"

namespace Game {

class TankPilot;

/// An on-screen control that gives orders to a pilot, which must outlive it.
class AbstractTouchablePanel : public AbstractTouchable {
protected:
    AbstractTouchablePanel(TankPilot& pilot, Vector2 position);

    /// A clip that rests on its first frame.
    Ref<QorMovieClip> AddStill(const std::string& clipName, Vector2 position = {});
    /// From the panel's centre.
    Vector2 OffsetOf(const Touch& touch) const { return GlobalToLocal(touch.Position); }
    bool IsQuickTouch() const { return TouchDuration() < TapTolerance; }

    TankPilot& _pilot;
};

/// A ring with a button in its middle. It serves a whole half of the screen, so a thumb need not find it.
class StickPanel : public AbstractTouchablePanel {
protected:
    using AbstractTouchablePanel::AbstractTouchablePanel;

    void AddCenterButton(const std::string& clipName);
    bool TouchBegan(const Touch& touch, float deltaTime) final;
    bool IsOnCenter(const Touch& touch) const { return OffsetOf(touch).Length() <= _centerRadius; }
    bool BeganOnCenter() const { return _beganOnCenter; }

private:
    float _centerRadius = 0;
    bool _beganOnCenter = false;
};

/// Drives. A tap on its button launches the first sub weapon.
class JoystickPanel final : public StickPanel {
public:
    explicit JoystickPanel(TankPilot& pilot);

private:
    bool TouchMoved(const Touch& touch, float deltaTime) override;
    bool TouchEnd(const Touch& touch, float deltaTime) override;
    void Steer(EightWay direction);

    Ref<QorMovieClip> _panelBase;
    EightWay _prevDirection;
};

/// A drag turns the turret and a flick fires that way. The button fires at the nearest enemy, again and again while
/// it is held; dragged out from there, the finger aims the stream of fire.
class AimingAttackPanel final : public StickPanel {
public:
    explicit AimingAttackPanel(TankPilot& pilot);

private:
    bool TouchMoved(const Touch& touch, float deltaTime) override;
    bool TouchEnd(const Touch& touch, float deltaTime) override;
    void Aim(Vector2 offset);
    void Fire(Vector2 offset);
    void FireAtNearestEnemy();

    Ref<QorSprite> _aimingPointer;
    Vector2 _prevAimingOffset;
    float _prevRotation = 0;
    int _longTouchedFrameCount = 0;
};

/// A row of buttons, one for each of the first three sub weapons.
class SubWeaponPanel final : public AbstractTouchablePanel {
public:
    explicit SubWeaponPanel(TankPilot& pilot);

private:
    bool TouchBegan(const Touch& touch, float deltaTime) override;
    bool TouchMoved(const Touch&, float /*deltaTime*/) override { return true; }
    bool TouchEnd(const Touch& touch, float deltaTime) override;
    std::optional<WeaponEquipIndex> SlotUnder(const Touch& touch) const;

    float _buttonRadius = 0;
    std::optional<WeaponEquipIndex> _touchedSlot;
};

}  // namespace Game
