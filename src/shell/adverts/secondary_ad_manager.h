/*
 * Chains the service's answers into a loop: initialisation leads to a load, a load to readiness,
 * and a finished showing to the next load. A failed initialisation is repeated after RetrySeconds,
 * and a failed load or showing leads to a new load after the same wait.
 */
#pragma once

#include "shell/adverts/ad_provider.h"
#include "shell/adverts/advert_services.h"

namespace Game {

/// The provider over the secondary service.
class SecondaryAdManager final : public IAdProvider, private IAdListener {
public:
    static constexpr const char* RewardAdId = "Rewarded_Android";

    SecondaryAdManager(std::unique_ptr<ISecondaryAdService> service, std::string gameId);

    bool IsReadyToShow() const override { return _isReadyToShow; }
    void ShowAd(Callback onReward) override;

private:
    void OnDispose() override;

    void Init(float delaySeconds);
    void Load(float delaySeconds);

    void OnInitializationComplete() override { Load(0); }
    void OnInitializationFailed() override { Init(RetrySeconds); }
    // The placement is not checked, as RewardAdId is the only one this class loads.
    void OnAdLoaded(const std::string&) override { _isReadyToShow = true; }
    void OnAdFailedToLoad(const std::string&) override { Load(RetrySeconds); }
    void OnShowComplete(const std::string& placement, ShowCompletionState state) override;
    void OnShowFailure(const std::string&) override { Load(RetrySeconds); }

    std::unique_ptr<ISecondaryAdService> _service;
    const std::string _gameId;
    bool _isReadyToShow = false;
    // Parked from ShowAd until the showing completes; it may be empty.
    Callback _onReward;
};

}  // namespace Game
