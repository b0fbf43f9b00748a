#pragma once

#include <vector>

#include "core/singleton.h"
#include "shell/adverts/ad_provider.h"

namespace Game {

/// Shows a rewarded video from the first provider that has one.
class AdProvidersManager final : public Singleton<AdProvidersManager> {
public:
    /// In the order of preference. They end with the manager.
    explicit AdProvidersManager(std::vector<Ref<IAdProvider>> providers) : _providers(std::move(providers)) {}
    ~AdProvidersManager();

    bool IsReadyToShow() const { return FirstReady() != nullptr; }
    /// False when nobody has a video. The callback may come on any thread.
    bool Show(Callback onReward);

private:
    IAdProvider* FirstReady() const;

    std::vector<Ref<IAdProvider>> _providers;
};

}  // namespace Game
