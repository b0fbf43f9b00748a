#pragma once

#include <memory>

#include "display/icon_text_button.h"

namespace Game {

/// Plays a rewarded video, or tells the player why it cannot. From its release on it is disabled: until that notice has
/// closed, or for good once a video plays. Every callback runs on the frame thread.
class VideoRewardsButton final : public IconTextButton {
public:
    static Ref<VideoRewardsButton> CreateDefault() { return Make<VideoRewardsButton>(); }

    VideoRewardsButton();

    VideoRewardsButton& OnStartQueryAd(Callback callback) { return Keep(_onStartQueryAd, std::move(callback)); }
    /// This and `OnVideoNotReady` come after their notice has closed.
    VideoRewardsButton& OnNoNetwork(Callback callback) { return Keep(_onNetworkNotConnected, std::move(callback)); }
    VideoRewardsButton& OnVideoNotReady(Callback callback) { return Keep(_onVideoNotReady, std::move(callback)); }
    VideoRewardsButton& OnPlayingAdMovie(Callback callback) { return Keep(_onPlayingAdMovie, std::move(callback)); }
    VideoRewardsButton& OnAdFinished(Callback callback) { return Keep(_onAdFinished, std::move(callback)); }

    /// Grants the reward without a video.
    void InvokeAdFinishedCallback() { Report(_onAdFinished); }

private:
    void QueryAd();
    void ShowAd();
    Callback GiveUp(const Callback& reason);

    VideoRewardsButton& Keep(Callback& slot, Callback callback);
    void Report(const Callback& callback) const;

    Callback _onStartQueryAd;
    Callback _onNetworkNotConnected;
    Callback _onVideoNotReady;
    Callback _onPlayingAdMovie;
    Callback _onAdFinished;
    /// Written by whichever thread reports the reward. The button only keeps it alive.
    std::shared_ptr<Handle> _rewardDelay;
};

}  // namespace Game
