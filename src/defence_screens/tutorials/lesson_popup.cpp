/*
 * Builds a framed text box around a translated string and slides it between two points. The
 * constructor fixes the size, `SetPath` or one of the edge helpers then fixes both points, and the
 * two `PlayContent` methods move the box a step per call until they report completion to the base
 * class.
 */
#include "defence_screens/tutorials/lesson_popup.h"

#include "display/color_squares.h"
#include "display/easing.h"
#include "display/font_label_factory.h"
#include "display/nine_grid_container.h"
#include "framework/game_camera.h"
#include "framework/i18n.h"

namespace Game {
namespace {

constexpr float TextWidth = 560;
constexpr float OpeningRate = 0.1f;
constexpr float ShadowHeight = 18;
/// The shadow is tucked this far under the frame's rounded rim.
constexpr float ShadowInset = 4;

}  // namespace

LessonPopup::LessonPopup(std::string_view descId, Pace pace) : _pace(pace) {
    const auto text = FontLabelFactory::CreateFixedWidth(I18N::Translate(descId), Constants::FontSize32,
                                                         GameColors::GreenText, TextWidth, false);
    // The text is measured first, because the frame and the shadow both take their size from it.
    _boxSize = {text->TextRect().width + 2 * Padding, text->TextRect().height + 2 * Padding};

    const auto shadow = _box->AddChild(ColorSquares::Shadow());
    shadow->SetAnchor(0.5f, 1);
    shadow->SetSize(_boxSize.x - ShadowInset, ShadowHeight);
    // The anchor puts the shadow's origin on its top edge. Under a box 100 high it runs from y =
    // -46 to -64, so 14 of its 18 units show below the frame.
    shadow->SetY(ShadowInset - _boxSize.y / 2);
    _box->AddChild(Make<NineGridContainer>(NineGridContainer::GreenFrame, _boxSize.x, _boxSize.y));
    _box->AddChild(text);
}

Ref<QorSprite> LessonPopup::CreateFinger() {
    auto finger = Make<QorSprite>("img_finger0000");
    finger->SetAnchor(0.5f, 0.95f);
    finger->SetVisible(false);
    return finger;
}

void LessonPopup::SetPath(Vector2 rest, Vector2 offScreen) {
    _restPosition = rest;
    _offScreenPosition = offScreen;
    // Moves the box at once, so the path belongs before the popup is shown.
    _box->SetPosition(offScreen);
}

void LessonPopup::EnterFromEdge(float side, float margin) {
    const float edge = GameCamera::Default().HalfHeight();
    // With an edge at 480, a margin of 168 and a box 200 high, reach is 268. From the bottom, the
    // box starts at y = -748 and rests at -212, its lower edge 168 inside the screen.
    const float reach = margin + _boxSize.y / 2;
    SetPath({0, side * (edge - reach)}, {0, side * (edge + reach)});
}

void LessonPopup::PlayContentPopup() {
    if (Easing::Glide(*_box, _restPosition, OpeningRate, _pace.RestingMinDis)) OnPlayPopupComplete();
}

void LessonPopup::PlayContentClosing() {
    Easing::Glide(*_box, _offScreenPosition, _pace.ClosingRate);
    // Judged by the box's centre, without waiting for the glide to settle on the off-screen point.
    if (!GameCamera::Default().ViewRect().Contains(_box->GetPosition())) OnPlayClosingComplete();
}

}  // namespace Game
