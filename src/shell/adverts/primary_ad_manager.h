#pragma once

#include "shell/adverts/ad_provider.h"
#include "shell/adverts/advert_services.h"

namespace Game {

/// The provider over the primary service. Every report but the reward is brought to the frame thread before it touches
/// anything, so there is nothing to lock.
class PrimaryAdManager final : public IAdProvider {
public:
    PrimaryAdManager(std::unique_ptr<IPrimaryAdService> service, std::string rewardAdId);

    bool IsReadyToShow() const override { return _rewardedAd && _rewardedAd->CanShow(); }
    void ShowAd(Callback onReward) override;

private:
    void OnDispose() override;

    void CreateAndLoad(float delaySeconds);
    void OnLoaded(std::shared_ptr<IRewardedAd> ad);
    void OnClosed();

    template <class Handler>
    auto OnFrameThread(Handler handler);

    std::unique_ptr<IPrimaryAdService> _service;
    const std::string _rewardAdId;
    std::shared_ptr<IRewardedAd> _rewardedAd;
    Handle _loadDelay;
};

}  // namespace Game
