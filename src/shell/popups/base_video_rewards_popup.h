#pragma once

#include "shell/adverts/video_rewards_button.h"
#include "shell/popups/abstract_popup.h"

namespace Game {

/// A modal panel that slides up from below the view and offers a reward. The subclass makes the button, puts the panel
/// below the screen and says where it comes to rest.
class BaseVideoRewardsPopup : public AbstractPopup {
public:
    BaseVideoRewardsPopup& OnStartQueryVideo(Callback callback);
    BaseVideoRewardsPopup& OnNoNetwork(Callback callback);
    BaseVideoRewardsPopup& OnPlayingVideo(Callback callback);
    /// After either of these two callbacks the panel closes.
    BaseVideoRewardsPopup& OnVideoNotReady(Callback callback);
    BaseVideoRewardsPopup& OnVideoFinished(Callback callback);

protected:
    void PlayContentPopup() override;
    void PlayContentClosing() override;

    /// A child of the panel.
    Ref<VideoRewardsButton> VideoRewardsBtn;
    float TargetY = 0;

private:
    Callback ThenClose(Callback callback);
};

}  // namespace Game
