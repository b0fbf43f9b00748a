/*
 * Shows a notice that fades and grows as one movement. BeforePopup shrinks it to nothing, then
 * each play call takes one step through GrowToward, towards 1 to open and towards 0 to close. The
 * completion method is called once the target has been reached.
 */
#include "shell/popups/notify_popup.h"

#include "display/color_squares.h"
#include "display/font_label_factory.h"
#include "framework/i18n.h"
#include "scene/stage.h"

namespace Game {

NotifyPopup::NotifyPopup(const std::string& msg, int durationMs) : AbstractNotify(durationMs) {
    const auto band = AddChild(ColorSquares::Black());
    const auto label = AddChild(FontLabelFactory::CreateFixedWidth(msg, Constants::FontSize32, GameColors::White,
                                                                   FixWFontLabel::DontCareAboutWidth, false));
    // The band follows the height of the text: 40 of text gives 72 of band.
    band->SetSize(Stage::Width, label->TextRect().height + 32);
    band->SetAlpha(0.65f);
}

void NotifyPopup::ShowNotConnected(Callback closeCallback) {
    Make<NotifyPopup>(I18N::Translate("InternetNotConnected"))->Show(std::move(closeCallback));
}

void NotifyPopup::BeforePopup() {
    SetScale(0);
    SetAlpha(0);
    AbstractNotify::BeforePopup();
}

void NotifyPopup::PlayContentPopup() {
    if (GrowToward(1)) OnPlayPopupComplete();
}

void NotifyPopup::PlayContentClosing() {
    if (GrowToward(0)) OnPlayClosingComplete();
}

/// It looks before it steps, so a notice takes a frame longer than a dialog.
bool NotifyPopup::GrowToward(float target) {
    const bool hasArrived = Constants::IsTheSame(Alpha(), target, Constants::DefaultMinDis);
    SetAlpha(MathUtils::SrcFollowTarget(Alpha(), target, Constants::DefaultRate, Constants::DefaultMinDis));
    // The scale is copied from the alpha, so the alpha alone tells how far the movement has come.
    SetScale(Alpha());
    return hasArrived;
}

}  // namespace Game
