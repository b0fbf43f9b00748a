/*
 * Turns a touch on a picture into signals: accepting it shows the pressed look and emits a press,
 * and its end restores the look and emits a release, inside or outside.
 */
#include "scene/button.h"

#include "platform/input.h"
#include "scene/atlas.h"
#include "scene/stage.h"

namespace QorLib {

Button::Button(const std::string& upElementName, const std::string& downElementName)
    : _sprite(AddChild(Make<Sprite>(upElementName))),
      _upElement(_sprite->GetElement()),
      _downElement(Stage::Atlases().GetElement(downElementName)) {}

bool Button::AcceptTouch(const Touch& touch) {
    if (!_isEnabled || !HitRect().Contains(GlobalToLocal(touch.Position))) return false;
    ShowPressed(true);
    SignalPress.Emit();
    return true;
}

void Button::OnTouchOver(const Touch& touch) {
    // A touch that ends in another phase, or on a button hidden meanwhile, counts as released
    // outside.
    const bool isInside = touch.Phase == TouchPhase::Ended && IsShown() &&
                          HitRect().Grown(ReleaseMargin).Contains(GlobalToLocal(touch.Position));
    ShowPressed(false);
    // A button disabled during the touch gets its look back but emits nothing.
    if (_isEnabled) (isInside ? SignalRelease : SignalReleaseOutside).Emit();
}

void Button::ShowPressed(bool isPressed) {
    // With one element for both looks the sprite is left alone, so a picture set on it from
    // elsewhere stays.
    if (_downElement != _upElement) _sprite->SetElement(isPressed ? _downElement : _upElement);
}

}  // namespace QorLib
