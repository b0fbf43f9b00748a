/*
 * Takes a release through a connection check and a short delay to the adverts manager. A failure
 * shows a notice whose closing reports the reason and enables the button again; a playing video
 * leaves it disabled. The reward may arrive on another thread, so it only starts a timer, which
 * then runs the finishing callback.
 */
#include "shell/adverts/video_rewards_button.h"

#include "framework/i18n.h"
#include "framework/network.h"
#include "framework/qor_timer.h"
#include "shell/adverts/ad_providers_manager.h"
#include "shell/popups/notify_popup.h"

namespace Game {

VideoRewardsButton::VideoRewardsButton()
    : IconTextButton(Constants::FontSize36, GameColors::BrownText, GameColors::Transparent,
                     NineGridContainer::BrownFrame, {-1, -1}, {24, 18}) {
    const auto icon = Make<QorSprite>("img_rewardAdIcon0000");
    icon->SetScale(0.5f);
    SetIcon(icon);
    SetText(I18N::Translate("VideoRewards"));
    Hold(SignalRelease.Connect([this] { QueryAd(); }));
}

void VideoRewardsButton::QueryAd() {
    Report(_onStartQueryAd);
    SetEnabled(false);
    Hold(InternetUtils::CheckConnection([this](const std::string& host) {
        // An empty host means that no connection was found.
        if (host.empty()) return NotifyPopup::ShowNotConnected(GiveUp(_onNetworkNotConnected));
        Hold(QorTimer::DelayTime([this] { ShowAd(); }));
    }));
}

void VideoRewardsButton::ShowAd() {
    // The reward callback shares ownership of this handle, so it has somewhere to write even if
    // the button is destroyed during the video. `finish` is guarded here, before the callback is
    // handed over.
    _rewardDelay = std::make_shared<Handle>();
    const auto onReward = [delay = _rewardDelay, finish = Guard([this] { InvokeAdFinishedCallback(); })] {
        *delay = QorTimer::DelayTime(finish);
    };
    if (AdProvidersManager::Exists() && AdProvidersManager::Instance().Show(onReward)) return Report(_onPlayingAdMovie);

    Make<NotifyPopup>(I18N::Translate("VideoIsPreparing"))->Show(GiveUp(_onVideoNotReady));
}

/// What follows a notice.
Callback VideoRewardsButton::GiveUp(const Callback& reason) {
    // `reason` is held by reference until the notice closes, so it must be one of the button's own
    // fields and not a temporary.
    return Guard([this, &reason] {
        Report(reason);
        SetEnabled(true);
    });
}

VideoRewardsButton& VideoRewardsButton::Keep(Callback& slot, Callback callback) {
    slot = std::move(callback);
    return *this;
}

void VideoRewardsButton::Report(const Callback& callback) const {
    if (callback && !IsDisposed()) callback();
}

}  // namespace Game
