/*
 * Moves in small steps: each play call shifts the backdrop or the text a little and returns, and
 * the sprites' own height, alpha and X are the only record of how far it has come. Opening
 * finishes the backdrop before the text moves, and closing takes the two in the opposite order.
 * The drift in between is a repeated call, which BeforeClosing cancels so that it cannot pull
 * against the closing glide.
 */
#include "shell/popups/mission_notify_popup.h"

#include "display/color_squares.h"
#include "display/easing.h"
#include "display/font_label_factory.h"
#include "framework/game_camera.h"

namespace Game {
namespace {

constexpr int DurationMs = 1500;
/// How far the text drifts while it stays.
constexpr float SmallMoveDistance = 50;
constexpr float DimAlpha = 0.65f;
/// The text starts to drift from a little short of where it was heading.
constexpr float LabelTargetX = 25;
constexpr float DriftStartX = 30;
constexpr float Overhang = 40;

}  // namespace

MissionNotifyPopup::MissionNotifyPopup(const std::string& missionNoStr) : AbstractNotify(DurationMs) {
    const GameCamera& camera = GameCamera::Default();
    _dim = AddChild(ColorSquares::Black());
    _dim->SetAlpha(0);
    _dim->SetSize(camera.Width() + Overhang, camera.Height() + Overhang);

    _strip = AddChild(Make<QorSprite>("ammo_laser_partner0000"));
    _strip->SetY(105);
    _strip->SetSize(camera.Width() + Overhang, 0);

    _label = AddChild(FontLabelFactory::CreateDefaultGlow(missionNoStr, Constants::FontSize40, GameColors::White,
                                                          GameColors::GrayText, 2));
    _label->SetScale(1.5f);
    _labelStartX = camera.HalfWidth() + _label->Width() / 2 + GapH;
    _label->SetPosition(_labelStartX, 100);
}

void MissionNotifyPopup::PlayContentPopup() {
    if (!EaseBackdrop(_label->Height() + Padding, DimAlpha)) return;
    if (_label->X() > DriftStartX) {
        Easing::GlideX(*_label, LabelTargetX);
        return;
    }
    Repeat(&MissionNotifyPopup::RepeatSmallMove);
    OnPlayPopupComplete();
}

void MissionNotifyPopup::RepeatSmallMove() {
    // DurationMs / MSPF is the number of steps, so that many calls add up to 50 to the left.
    _label->SetPosition(_label->X() - SmallMoveDistance / (DurationMs / Constants::MSPF), _label->Y());
}

void MissionNotifyPopup::PlayContentClosing() {
    // The comparison is exact: the backdrop stays open until GlideX has put the text on this very
    // value.
    if (_label->X() != -_labelStartX) {
        Easing::GlideX(*_label, -_labelStartX);
    } else if (EaseBackdrop(0, 0)) {
        OnPlayClosingComplete();
    }
}

/// True when the strip and the dim were there already.
bool MissionNotifyPopup::EaseBackdrop(float stripHeight, float dimAlpha) {
    float height = _strip->Height();
    // The strip may be off by 1, but the alpha must match exactly.
    if (Constants::IsTheSame(height, stripHeight, 1) && _dim->Alpha() == dimAlpha) return true;
    Easing::Step(height, stripHeight, 0.5f, 1);
    _strip->SetHeight(height);
    Easing::Fade(*_dim, dimAlpha);
    return false;
}

}  // namespace Game
