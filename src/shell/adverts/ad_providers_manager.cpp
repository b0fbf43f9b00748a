/*
 * Asks the providers afresh at each call, in their given order, so a preferred provider that was
 * passed over is chosen again as soon as it has a video.
 */
#include "shell/adverts/ad_providers_manager.h"

namespace Game {

AdProvidersManager::~AdProvidersManager() {
    for (const auto& provider : _providers) provider->Dispose();
}

bool AdProvidersManager::Show(Callback onReward) {
    IAdProvider* provider = FirstReady();
    if (provider) provider->ShowAd(std::move(onReward));
    return provider != nullptr;
}

IAdProvider* AdProvidersManager::FirstReady() const {
    for (const auto& provider : _providers) {
        if (provider->IsReadyToShow()) return provider;
    }
    return nullptr;
}

}  // namespace Game
