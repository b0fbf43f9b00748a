#pragma once

#include "defence_screens/tutorials/lesson_popup.h"

namespace Game {

class GlowLabel;
class WeaponDraggableLine;
class WeaponRollingStar;
class WeaponTargetCircle;

/// Explains one step of a lesson. It keeps all touches from the game, and once it is at rest any tap closes it.
class TutorialDescPopup : public LessonPopup {
public:
    explicit TutorialDescPopup(std::string_view descId);

protected:
    // An override calls its base.
    void AfterPopup() override;
    void BeforeClosing() override;

private:
    void RepeatBlinkingContinueLabel();

    Ref<QorButton> _closeBtn;
    Ref<GlowLabel> _continueLabel;
};

/// Also blinks a square over the piece that is to be moved.
class TutorialDescWithDragTankToEquippedLocPopup : public TutorialDescPopup {
public:
    TutorialDescWithDragTankToEquippedLocPopup();

protected:
    TutorialDescWithDragTankToEquippedLocPopup(std::string_view descId, Ref<QorSprite> highlightSquare,
                                               Vector2 position);

private:
    void AfterPopup() override;
    void BeforeClosing() override;
    void RepeatHighlight();

    Ref<QorSprite> _highlightSquare;
};

class TutorialDescWithDragWepBtnToWepLocPopup final : public TutorialDescWithDragTankToEquippedLocPopup {
public:
    TutorialDescWithDragWepBtnToWepLocPopup();
};

/// Also shows, over and over, a finger that drags from the weapon button onto the tank.
class TutorialDescWithLaunchSubWeaponPopup final : public TutorialDescPopup {
public:
    TutorialDescWithLaunchSubWeaponPopup();

private:
    void AfterPopup() override;
    void BeforeClosing() override;
    void PrepareToPlayFingerDragging();
    void StartFingerDragging();
    void FingerDraggingRepeatFunction();
    void FollowFinger();

    Ref<QorContainer> _demonstration;
    Ref<WeaponRollingStar> _rollingStar;
    Ref<WeaponTargetCircle> _targetCircle;
    Ref<WeaponDraggableLine> _line;
    Ref<QorSprite> _finger;
};

}  // namespace Game
