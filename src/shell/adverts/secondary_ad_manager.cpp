/*
 * Sends each request to the service from a timer, with this object as the listener, and leaves the
 * next step to the answer. A showing takes the ready flag and parks the reward callback until the
 * service reports the result.
 */
#include "shell/adverts/secondary_ad_manager.h"

#include "framework/qor_timer.h"

namespace Game {

SecondaryAdManager::SecondaryAdManager(std::unique_ptr<ISecondaryAdService> service, std::string gameId)
    : _service(std::move(service)), _gameId(std::move(gameId)) {
    Init(0);
}

void SecondaryAdManager::Init(float delaySeconds) {
    Hold(QorTimer::DelayTime([this] { _service->Initialize(_gameId, /*isTestMode=*/false, *this); }, delaySeconds));
}

void SecondaryAdManager::Load(float delaySeconds) {
    Hold(QorTimer::DelayTime([this] { _service->Load(RewardAdId, *this); }, delaySeconds));
}

void SecondaryAdManager::ShowAd(Callback onReward) {
    // The flag is taken before the showing starts, so a second call does nothing until another
    // load succeeds.
    if (!std::exchange(_isReadyToShow, false)) return;
    _onReward = std::move(onReward);
    _service->Show(RewardAdId, *this);
}

void SecondaryAdManager::OnShowComplete(const std::string& placement, ShowCompletionState state) {
    if (placement != RewardAdId) return;
    // Emptied before use, so one showing rewards at most once. Any state but Completed drops the
    // callback unrun.
    const Callback onReward = std::exchange(_onReward, {});
    if (onReward && state == ShowCompletionState::Completed) onReward();
    Load(0);
}

void SecondaryAdManager::OnDispose() {
    _isReadyToShow = false;
    _service.reset();
}

}  // namespace Game
