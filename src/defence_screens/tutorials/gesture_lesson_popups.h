#pragma once

#include "defence_screens/tutorials/lesson_popup.h"

namespace Game {

/// Teaches a swipe: beside the text, a finger with a fading trail makes it again and again. The popup takes no touches;
/// whoever shows it watches for the swipe and closes it.
class GestureLessonPopup : public LessonPopup {
protected:
    explicit GestureLessonPopup(std::string_view descId);

    // For the subclass's constructor, once the box has its path. A vertical swipe ends just short of the box.
    void DemonstrateDownward() { DemonstrateVertical(1); }
    void DemonstrateUpward() { DemonstrateVertical(-1); }
    void DemonstrateLeftward();

private:
    void AfterPopup() final;
    void BeforeClosing() final;

    void DemonstrateVertical(float sideOfBox);
    void PrepareToPlayFingerDragging();
    void StartFingerDragging();
    void FingerDraggingRepeatFunction();

    /// It hangs from the fingertip and points back at the start.
    Ref<QorSprite> _trail;
    Ref<QorSprite> _finger;
    Vector2 _dragStartPos;
    Vector2 _dragEndPos;
    float _trailLength = 0;
};

class DragToPlayTutorialPopup final : public GestureLessonPopup {
public:
    DragToPlayTutorialPopup();
};

class DragToFrontLineOfCastleTutorialPopup final : public GestureLessonPopup {
public:
    DragToFrontLineOfCastleTutorialPopup();
};

class DragToGarageTutorialPopup final : public GestureLessonPopup {
public:
    DragToGarageTutorialPopup();
};

class DragToStoreTutorialPopup final : public GestureLessonPopup {
public:
    DragToStoreTutorialPopup();
};

}  // namespace Game
