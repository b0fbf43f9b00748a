/*
 * Keeps one video going round a cycle: initialise, load, show, and load again once it has closed
 * or failed to show. A null load result starts the same step over after RetrySeconds.
 * `_rewardedAd` is the state of the cycle, being null from the start of a load until its result
 * arrives.
 */
#include "shell/adverts/primary_ad_manager.h"

#include "display/qor_sound_effect_manager.h"
#include "framework/main_thread_executor.h"
#include "framework/qor_timer.h"
#include "platform/platform.h"

namespace Game {
namespace {

/// The game's sounds wait while the video has the speaker.
void YieldAudio() {
    IAudio& audio = Platform::Instance().Audio();
    audio.SetListenerPaused(true);
    audio.SetListenerVolume(1);
}

}  // namespace

/// A callback for any thread. The handler runs later on the frame thread, unless this provider has ended by then.
template <class Handler>
auto PrimaryAdManager::OnFrameThread(Handler handler) {
    // The executor is looked up and the handler guarded while the callback is being made, not on
    // the thread that calls it. Arguments are copied into the task, since the service's call
    // returns before the task runs. The return type is deduced from this body, so the definition
    // must stay above its uses.
    return [&executor = MainThreadExecutor::Instance(), guarded = Guard(std::move(handler))](auto... arguments) {
        executor.Do([task = guarded, arguments...]() mutable { task(arguments...); });
    };
}

PrimaryAdManager::PrimaryAdManager(std::unique_ptr<IPrimaryAdService> service, std::string rewardAdId)
    : _service(std::move(service)), _rewardAdId(std::move(rewardAdId)) {
    _service->Initialize(OnFrameThread([this] { CreateAndLoad(0); }));
}

void PrimaryAdManager::CreateAndLoad(float delaySeconds) {
    // Dropping the old video first makes the provider unready for the whole of the wait and the
    // load.
    _rewardedAd.reset();
    const auto onResult = OnFrameThread([this](std::shared_ptr<IRewardedAd> ad) { OnLoaded(std::move(ad)); });
    _loadDelay = QorTimer::DelayTime([this, onResult] { _service->Load(_rewardAdId, onResult); }, delaySeconds);
}

void PrimaryAdManager::OnLoaded(std::shared_ptr<IRewardedAd> ad) {
    _rewardedAd = std::move(ad);
    if (!_rewardedAd) CreateAndLoad(RetrySeconds);
}

void PrimaryAdManager::ShowAd(Callback onReward) {
    if (!IsReadyToShow()) return;
    _rewardedAd->Show({
        .Opened = OnFrameThread(YieldAudio),
        .Rewarded = onReward ? std::move(onReward) : [] {},
        .Closed = OnFrameThread([this] { OnClosed(); }),
        .FailedToShow = OnFrameThread([this] { CreateAndLoad(0); }),
    });
}

void PrimaryAdManager::OnClosed() {
    CreateAndLoad(0);
    // Passes the mute setting its own present value, so the player's choice is unchanged.
    QorSoundEffectManager::SetMuted(QorSoundEffectManager::IsMuted());
}

void PrimaryAdManager::OnDispose() {
    // The timer goes first because its callback uses `_service`, which is emptied below.
    _loadDelay.Cancel();
    _rewardedAd.reset();
    _service.reset();
}

}  // namespace Game
