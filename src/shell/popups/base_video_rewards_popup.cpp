/*
 * Passes the caller's callbacks on to the reward button and slides the panel in and out. The
 * setters return the panel so that calls can be chained, and they need `VideoRewardsBtn` to have
 * been made first. The not-ready and finished callbacks go through `ThenClose`, the others are
 * passed on as they are.
 */
#include "shell/popups/base_video_rewards_popup.h"

#include "display/easing.h"
#include "framework/game_camera.h"

namespace Game {

BaseVideoRewardsPopup& BaseVideoRewardsPopup::OnStartQueryVideo(Callback callback) {
    VideoRewardsBtn->OnStartQueryAd(std::move(callback));
    return *this;
}

BaseVideoRewardsPopup& BaseVideoRewardsPopup::OnNoNetwork(Callback callback) {
    VideoRewardsBtn->OnNoNetwork(std::move(callback));
    return *this;
}

BaseVideoRewardsPopup& BaseVideoRewardsPopup::OnPlayingVideo(Callback callback) {
    VideoRewardsBtn->OnPlayingAdMovie(std::move(callback));
    return *this;
}

BaseVideoRewardsPopup& BaseVideoRewardsPopup::OnVideoNotReady(Callback callback) {
    VideoRewardsBtn->OnVideoNotReady(ThenClose(std::move(callback)));
    return *this;
}

BaseVideoRewardsPopup& BaseVideoRewardsPopup::OnVideoFinished(Callback callback) {
    VideoRewardsBtn->OnAdFinished(ThenClose(std::move(callback)));
    return *this;
}

Callback BaseVideoRewardsPopup::ThenClose(Callback callback) {
    return Guard([this, callback = std::move(callback)] {
        // An empty callback still closes the panel; one that is set runs before the closing
        // starts.
        if (callback) callback();
        Close();
    });
}

void BaseVideoRewardsPopup::PlayContentPopup() {
    if (Easing::GlideY(*this, TargetY)) OnPlayPopupComplete();
}

void BaseVideoRewardsPopup::PlayContentClosing() {
    // The panel may still be leaving when play has ended and the camera with it.
    if (!GameCamera::Exists() || Easing::GlideY(*this, -GameCamera::Default().HalfHeight(), 0.5f, 1)) {
        // Also reached without a camera, as `||` then skips the glide that would need one.
        OnPlayClosingComplete();
    }
}

}  // namespace Game
