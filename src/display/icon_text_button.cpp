/*
 * Builds a button whose frame grows to fit its icon and text. Changes to the text, icon, anchor or
 * preferred size end in LayOut, which works out the outer size and places the hit area, frame,
 * content and shadow from it. The icon and the label are children of the frame, so their positions
 * count from its middle, while the shadow is a sibling added earlier to lie behind it. ShowPressed
 * moves and scales the whole button and leaves the layout alone.
 */
#include "display/icon_text_button.h"

#include <algorithm>

#include "display/color_squares.h"
#include "display/font_label_factory.h"
#include "display/icon_text.h"
#include "display/qor_sound_effect_manager.h"

namespace Game {
namespace {

constexpr const char* DefaultPressSound = "snd_mouse_down";
constexpr float IconPadding = 16;
constexpr float IconGap = 8;

constexpr float PressedScale = 0.95f;
constexpr float PressedDrop = 2;

constexpr float ShadowHeight = 18;
constexpr float ShadowInset = 2;
/// How much of the shadow is tucked in behind the frame.
constexpr float ShadowOverlap = 6;

}  // namespace

Ref<IconTextButton> IconTextButton::Create(const std::string& text, const std::string& iconName,
                                           const std::string& frameName, Color fontColor, float paddingX,
                                           float paddingY, float preferredW, float preferredH,
                                           const std::string& pressSoundName) {
    auto button =
        Make<IconTextButton>(Constants::FontSize36, fontColor, GameColors::Transparent, frameName,
                             Vector2{preferredW, preferredH}, Vector2{paddingX, paddingY}, iconName, pressSoundName);
    button->SetText(text);
    return button;
}

Ref<IconTextButton> IconTextButton::CreateText(const std::string& text, const std::string& frameName, Color fontColor) {
    return Create(text, {}, frameName, fontColor);
}

Ref<IconTextButton> IconTextButton::CreateIcon(const std::string& iconName, const std::string& frameName) {
    // The text colour shows only if the button is given a text later.
    return Create({}, iconName, frameName, GameColors::GreenText, IconPadding, IconPadding);
}

IconTextButton::IconTextButton(int fontSize, Color fontColor, Color glowColor, const std::string& frameName,
                               Vector2 preferredWH, Vector2 padding, const std::string& iconName,
                               const std::string& pressSoundName)
    : _shadow(AddChild(ColorSquares::Shadow())),
      _frame(AddChild(Make<NineGridContainer>(frameName))),
      _glowLabel(_frame->AddChild(FontLabelFactory::CreateDefaultGlow({}, fontSize, fontColor, glowColor))),
      _padding(padding),
      _preferredWH{std::max(preferredWH.x, 0.0f), std::max(preferredWH.y, 0.0f)} {
    // The sound name is copied into the handler, which runs long after the constructor's arguments
    // are gone. It plays on release, not on press.
    Hold(SignalRelease.Connect([sound = pressSoundName.empty() ? DefaultPressSound : pressSoundName] {
        QorSoundEffectManager::Instance().PlaySound(sound);
    }));
    if (!iconName.empty()) SetIcon(Make<QorSprite>(iconName));
}

void IconTextButton::SetText(const std::string& text) {
    // Setting the same text again costs no new layout.
    if (text == Text()) return;
    _glowLabel->SetText(text);
    LayOut();
}

void IconTextButton::SetIcon(Ref<Sprite> icon) {
    if (_icon) _icon->RemoveFromParent();
    _icon = _frame->AddChild(std::move(icon));
    LayOut();
}

void IconTextButton::SetAnchor(float x, float y) {
    // The base class must take the new anchor first, because LayOut reads it back.
    QorButton::SetAnchor(x, y);
    LayOut();
}

void IconTextButton::SetPreferredWH(Vector2 size) {
    if (size == _preferredWH) return;
    _preferredWH = size;
    LayOut();
}

void IconTextButton::LayOut() {
    const Vector2 icon = _icon ? Vector2{_icon->Width(), _icon->Height()} : Vector2{};
    const Vector2 label{_glowLabel->Width(), _glowLabel->Height()};
    const float gap = _icon && !Text().empty() ? IconGap : 0;
    // An icon 40 by 40 and a label 100 by 30 with padding 24 and 18 need 40 + 8 + 100 + 48 = 196
    // across and 40 + 36 = 76 in height. A larger preferred size wins, each way separately.
    const float width = std::max(icon.x + gap + label.x + 2 * _padding.x, _preferredWH.x);
    const float height = std::max(std::max(icon.y, label.y) + 2 * _padding.y, _preferredWH.y);
    SetHitRect({-width * Anchor().x, -height * Anchor().y, width, height});

    _frame->SetWidthHeight(width, height);
    // The frame follows the middle of the hit area, so an anchor other than the centre shifts
    // everything together.
    _frame->SetPosition(HitRect().Center());
    // Each part moves aside by half of what the other takes up with the gap. In the example the
    // icon sits at -54 and the label at 24, so together they span -74 to 74, evenly about the
    // middle.
    if (_icon) _icon->SetPosition(-(gap + label.x) / 2, 0);
    _glowLabel->SetPosition((icon.x + gap) / 2, -IconText::TextDrop);

    _shadow->SetSize(width - 2 * ShadowInset, ShadowHeight);
    _shadow->SetPosition(_frame->X(), _frame->Y() - (height + ShadowHeight) / 2 + ShadowOverlap);
}

void IconTextButton::ShowPressed(bool isPressed) {
    // The scale is set outright, so a release ends at 1 whatever it was before the press.
    SetScale(isPressed ? PressedScale : 1);
    _shadow->SetVisible(!isPressed);
    if (isPressed) {
        // Remembered before the drop: a button at 100 sinks to 98 and returns to 100, but one
        // moved to 120 meanwhile stays there.
        _restingY = Y();
        SetPosition(X(), _restingY - PressedDrop);
    } else if (Y() == _restingY - PressedDrop) {  // Otherwise its owner has moved it since, and it belongs there.
        SetPosition(X(), _restingY);
    }
}

}  // namespace Game
