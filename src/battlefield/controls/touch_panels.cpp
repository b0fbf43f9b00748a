/*
 * Turns touches on three panels into orders to the pilot: one stick drives, the other aims and
 * fires, and a row of buttons launches sub weapons. TouchBegan tells by its result whether the
 * touch is the panel's own; the moves and the end are then judged by where the finger is and how
 * long it has been down. The sticks also remember whether the touch began on their centre button,
 * which tells a tap or a held trigger from a turn.
 */
#include "battlefield/controls/touch_panels.h"

#include <algorithm>

#include "battlefield/collision.h"
#include "battlefield/pilot/tank_pilot.h"
#include "battlefield/tank/tank.h"
#include "scene/stage.h"

namespace Game {
namespace {

constexpr Vector2 JoystickPosition{200 - Stage::HalfWidth, 200 - Stage::HalfHeight};
constexpr Vector2 AimingPosition{Stage::HalfWidth - 200, 200 - Stage::HalfHeight};
/// The buttons make a row in the middle, just above the sticks, a short stretch from either thumb. This high, the outer
/// ones keep a gap to the rings, so that a finger put down anywhere on a ring belongs to that stick.
constexpr Vector2 SubWeaponPosition{0, JoystickPosition.y + 170};

constexpr std::pair<WeaponEquipIndex, Vector2> SubWeaponButtons[] = {
    {WeaponEquipIndex::Sub01, {-120, 0}}, {WeaponEquipIndex::Sub02, {0, 0}}, {WeaponEquipIndex::Sub03, {120, 0}}};

constexpr float AutoAimingDistance = 1.3f * Stage::HalfHeight;
constexpr int FramesPerAutoShot = 15;
/// Less than this many degrees is a trembling thumb, and not worth an order.
constexpr float MinTurn = 10;

}  // namespace

AbstractTouchablePanel::AbstractTouchablePanel(TankPilot& pilot, Vector2 position) : _pilot(pilot) {
    SetPosition(position);
}

Ref<QorMovieClip> AbstractTouchablePanel::AddStill(const std::string& clipName, Vector2 position) {
    auto clip = AddChild(Make<QorMovieClip>(clipName, false));
    clip->Stop();
    clip->SetPosition(position);
    return clip;
}

void StickPanel::AddCenterButton(const std::string& clipName) { _centerRadius = AddStill(clipName)->Width() / 2; }

bool StickPanel::TouchBegan(const Touch& touch, float) {
    // The product is positive when touch and panel lie on the same side of the middle; a touch at
    // x = 0 belongs to neither stick.
    const bool isOnMyHalf = touch.Position.x * X() > 0;
    if (isOnMyHalf) _beganOnCenter = IsOnCenter(touch);
    return isOnMyHalf;
}

JoystickPanel::JoystickPanel(TankPilot& pilot) : StickPanel(pilot, JoystickPosition) {
    _panelBase = AddStill("ui_joystickBase");
    AddCenterButton("ui_blueCircleBtn");
}

bool JoystickPanel::TouchMoved(const Touch& touch, float) {
    // Over the centre button the last direction stays in force until the touch ends.
    if (!IsOnCenter(touch)) Steer(EightWay::FromDegree(MathUtils::CalcDegree(OffsetOf(touch))));
    return true;
}

bool JoystickPanel::TouchEnd(const Touch& touch, float) {
    Steer(EightWay::Center);
    if (IsQuickTouch() && BeganOnCenter() && IsOnCenter(touch)) {
        _pilot.OperateLaunchSubWeapon(WeaponEquipIndex::Sub01, true);
    }
    return true;
}

void JoystickPanel::Steer(EightWay direction) {
    if (std::exchange(_prevDirection, direction) == direction) return;
    // The frame number is the direction's place in EightWay::All, so the clip's frames must follow
    // that order.
    _panelBase->GotoAndStop(static_cast<int>(std::ranges::find(EightWay::All, direction) - EightWay::All.begin()));
    _pilot.OperateMove(direction, true);
}

AimingAttackPanel::AimingAttackPanel(TankPilot& pilot) : StickPanel(pilot, AimingPosition) {
    AddStill("ui_rotationControllerBase");
    _aimingPointer = AddChild(Make<QorSprite>("ui_aimingPointer0000"));
    // Anchored at the middle of its left edge, the pointer turns about that end.
    _aimingPointer->SetAnchor(0, 0.5f);
    _aimingPointer->SetVisible(false);
    AddCenterButton("ui_redCircleBtn");
}

bool AimingAttackPanel::TouchMoved(const Touch& touch, float) {
    const bool isHoldingFire = BeganOnCenter() && TouchDuration() > TapTolerance;
    // The count rises only while fire is held, because of the order of the operands. Counts 0, 15
    // and 30 shoot, so the first shot comes at once; the calls between them may still aim.
    if (isHoldingFire && _longTouchedFrameCount++ % FramesPerAutoShot == 0) {
        _aimingPointer->SetVisible(false);
        IsOnCenter(touch) ? FireAtNearestEnemy() : Fire(OffsetOf(touch));
    } else if (!IsOnCenter(touch)) {
        Aim(OffsetOf(touch));
    }
    return true;
}

bool AimingAttackPanel::TouchEnd(const Touch& touch, float) {
    // Starting again from 0 lets the next hold shoot on its first counted call.
    _longTouchedFrameCount = 0;
    if (!IsOnCenter(touch)) {
        // A quick flick off the centre shoots that way; a slow release only aims.
        IsQuickTouch() ? Fire(OffsetOf(touch)) : Aim(OffsetOf(touch));
    } else if (IsQuickTouch() && BeganOnCenter()) {
        _aimingPointer->SetVisible(false);
        FireAtNearestEnemy();
    }
    return true;
}

void AimingAttackPanel::Aim(Vector2 offset) {
    _prevAimingOffset = offset;
    const float rotation = MathUtils::CalcDegree(offset);
    _aimingPointer->SetVisible(true);
    _aimingPointer->SetRotation(rotation);
    // Measured from the last angle ordered, not the last one drawn, so slow turning adds up: after
    // an order at 30, 36 sends nothing and 41 does.
    if (std::abs(rotation - _prevRotation) < MinTurn) return;
    _prevRotation = rotation;
    _pilot.OperateHeadRotation(rotation, true);
}

void AimingAttackPanel::Fire(Vector2 offset) {
    _prevAimingOffset = offset;
    if (const Tank* tank = _pilot.Vehicle()) _pilot.OperateLaunchMainWeapon(tank->GetPosition() + offset, true);
}

/// With none in range, the way it last aimed.
void AimingAttackPanel::FireAtNearestEnemy() {
    const Tank* tank = _pilot.Vehicle();
    if (!tank) return;
    const IBattleKey* enemy = CollisionManager::GetNearestEnemy(*tank);
    const bool isInRange = enemy && Distance(enemy->GetPosition(), tank->GetPosition()) < AutoAimingDistance;
    // Fire stores the offset it is given, so an enemy shot at here also sets the fallback
    // direction for the next call.
    Fire(isInRange ? enemy->GetPosition() - tank->GetPosition() : _prevAimingOffset);
}

SubWeaponPanel::SubWeaponPanel(TankPilot& pilot) : AbstractTouchablePanel(pilot, SubWeaponPosition) {
    for (const auto& [slot, position] : SubWeaponButtons) {
        // The buttons share one clip, so the radius kept from the last one serves for the whole
        // row.
        _buttonRadius = AddStill("ui_blueCircleBtn", position)->Width() / 2;
    }
}

bool SubWeaponPanel::TouchBegan(const Touch& touch, float) {
    _touchedSlot = SlotUnder(touch);
    return _touchedSlot.has_value();
}

bool SubWeaponPanel::TouchEnd(const Touch& touch, float) {
    // The finger must lift from the button it began on; sliding to another launches neither.
    if (IsQuickTouch() && _touchedSlot && SlotUnder(touch) == _touchedSlot) {
        _pilot.OperateLaunchSubWeapon(*_touchedSlot, true);
    }
    return true;
}

std::optional<WeaponEquipIndex> SubWeaponPanel::SlotUnder(const Touch& touch) const {
    for (const auto& [slot, position] : SubWeaponButtons) {
        if (Distance(OffsetOf(touch), position) < _buttonRadius) return slot;
    }
    return std::nullopt;
}

}  // namespace Game
