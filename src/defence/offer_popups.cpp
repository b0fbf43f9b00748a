/*
 * Moves an offer panel and the dialog above it as a pair. FinishLayout sets the panel's start and
 * resting place; FollowOffer then reads its position on every frame and passes a share of each
 * step on to the dialog. WithdrawOffer stops both, closes the panel and lets MoveToOriginalPos
 * bring the dialog back to y 0 before the stored callback runs.
 */
#include "defence/offer_popups.h"

#include "display/easing.h"
#include "display/font_label_factory.h"
#include "display/icon_text_button.h"
#include "framework/game_camera.h"
#include "shell/adverts/video_rewards_button.h"

namespace Game {
namespace {

constexpr int OfferDelayMs = 200;
/// The panel's lower rim stays out of sight.
constexpr float Overhang = 16;

}  // namespace

OfferPanel::OfferPanel(const std::string& frameName, float width, const std::string& offerText, Color textColor)
    : _frame(AddChild(Make<NineGridContainer>(frameName, width))), _content(AddChild(Make<Column>())) {
    _content->Append(
        FontLabelFactory::CreateFixedWidth(offerText, Constants::FontSize28, textColor, width - 2 * Padding, false),
        Padding);
}

void OfferPanel::FinishLayout(const std::string& buttonText, float gapAboveButton) {
    // No video is shown: that button only holds the row open and carries the callback.
    VideoRewardsBtn = _content->Append(VideoRewardsButton::CreateDefault(), gapAboveButton);
    VideoRewardsBtn->SetVisible(false);
    _takeBtn =
        _content->AddChild(IconTextButton::CreateText(buttonText, NineGridContainer::RedFrame, GameColors::RedText));
    // The visible button is laid over the hidden one, whose row was already counted in the
    // column's height.
    _takeBtn->SetPosition(VideoRewardsBtn->GetPosition());

    const float height = _content->Height() + Padding;
    const float bottomEdge = -GameCamera::Default().HalfHeight();
    _frame->SetHeight(height);
    // Puts the panel's origin at its top edge. With a bottom edge of -400 and a height of 200, it
    // starts at -600, out of sight, and rests at -216, with its lowest 16 units below the screen.
    _frame->SetY(-height / 2);
    TargetY = bottomEdge + height - Overhang;
    SetY(bottomEdge - height);
}

void OfferPanel::AfterPopup() {
    _takeConnection = _takeBtn->SignalRelease.Connect([this] {
        // Dropped inside its own handler, so that the callback cannot run twice.
        _takeConnection.Cancel();
        _takeBtn->SetEnabled(false);
        VideoRewardsBtn->InvokeAdFinishedCallback();
    });
}

void DialogWithOffer::AfterPopup() {
    if (!_offer) return;
    Repeat(&DialogWithOffer::FollowOffer);
    Delay(&DialogWithOffer::ShowOffer, OfferDelayMs);
}

void DialogWithOffer::ShowOffer() { _offer->Show(); }

void DialogWithOffer::FollowOffer() {
    const float y = _offer->Y();
    // Nothing moves until the panel's top edge has come into view. The first position after that
    // is just noted, as a step needs two.
    if (y <= -GameCamera::Default().HalfHeight()) return;
    const std::optional<float> lastY = std::exchange(_lastOfferY, y);
    if (!lastY) return;
    if (const float rise = y - *lastY; rise > 1) {
        SetY(Y() + rise * _followShare);
    } else {
        // A step of 1 or less counts as arrival, and the dialog stays where it is.
        CancelRepeat(&DialogWithOffer::FollowOffer);
    }
}

void DialogWithOffer::WithdrawOffer(Callback afterwards) {
    // The panel may still be waiting for its delay or already be rising, so both are stopped.
    CancelDelay(&DialogWithOffer::ShowOffer);
    CancelRepeat(&DialogWithOffer::FollowOffer);
    if (_offer) _offer->Close();
    _afterReturn = std::move(afterwards);
    Repeat(&DialogWithOffer::MoveToOriginalPos);
}

void DialogWithOffer::MoveToOriginalPos() {
    if (!Easing::GlideY(*this, 0)) return;
    CancelRepeat(&DialogWithOffer::MoveToOriginalPos);
    // The field is emptied before the call, so a callback that withdraws again can store a new one
    // without losing it.
    if (const Callback afterwards = std::exchange(_afterReturn, {})) afterwards();
}

void DialogWithOffer::OnDispose() {
    // SetOffer merely stores the panel, so the dialog has to dispose of it here.
    _offer.DisposeAndReset();
    BaseExtendPopup::OnDispose();
}

}  // namespace Game
