#pragma once

#include <string_view>

#include "shell/popups/abstract_popup.h"

namespace Game {

/// The breath between one step of a lesson and the next.
inline constexpr int LessonPauseMs = 888;

/// What the lessons' popups share: a green box of text that slides onto the screen and off again.
class LessonPopup : public AbstractTutorialPopup {
protected:
    struct Pace {
        /// How near its place the box counts as at rest.
        float RestingMinDis;
        float ClosingRate;
    };

    LessonPopup(std::string_view descId, Pace pace);

    /// A pointing hand, hidden, whose origin is the fingertip.
    static Ref<QorSprite> CreateFinger();

    QorContainer& Box() const { return *_box; }
    Vector2 BoxSize() const { return _boxSize; }
    Vector2 RestPosition() const { return _restPosition; }

    /// The box starts from `offScreen`, and leaves toward it.
    void SetPath(Vector2 rest, Vector2 offScreen);
    /// The box comes from beyond that edge and rests `margin` inside it.
    void EnterFromBottom(float margin) { EnterFromEdge(-1, margin); }
    void EnterFromTop(float margin) { EnterFromEdge(1, margin); }

private:
    void PlayContentPopup() final;
    void PlayContentClosing() final;
    void EnterFromEdge(float side, float margin);

    const Pace _pace;
    const Ref<QorContainer> _box = AddChild(Make<QorContainer>());
    Vector2 _boxSize;
    Vector2 _restPosition;
    Vector2 _offScreenPosition;
};

}  // namespace Game
