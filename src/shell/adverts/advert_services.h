#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/signal.h"
#include "data/game_namespace.h"

// The two shapes that advert networks come in. The game calls them on the frame thread only.

namespace Game {

/// A video of the primary service, good for one showing.
class IRewardedAd {
public:
    /// Any of them may come on any thread, but none after the video has been destroyed.
    struct Notices {
        Callback Opened;
        Callback Rewarded;
        Callback Closed;
        Callback FailedToShow;
    };

    virtual ~IRewardedAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(Notices notices) = 0;
};

/// Hands out videos as objects. It may answer on any thread, and is silent once destroyed.
class IPrimaryAdService {
public:
    virtual ~IPrimaryAdService() = default;

    virtual void Initialize(Callback onComplete) = 0;
    /// Answers null when the load has failed.
    virtual void Load(const std::string& adUnitId, std::function<void(std::shared_ptr<IRewardedAd>)> onResult) = 0;
};

enum class ShowCompletionState { Skipped, Completed, Unknown };

/// What the secondary service reports, on the frame thread.
class IAdListener {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed() = 0;
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement) = 0;
    virtual void OnShowComplete(const std::string& placement, ShowCompletionState state) = 0;
    virtual void OnShowFailure(const std::string& placement) = 0;

protected:
    ~IAdListener() = default;
};

/// Keeps its videos to itself, by the names of their placements. It is silent once destroyed.
class ISecondaryAdService {
public:
    virtual ~ISecondaryAdService() = default;

    virtual void Initialize(const std::string& gameId, bool isTestMode, IAdListener& listener) = 0;
    virtual void Load(const std::string& placement, IAdListener& listener) = 0;
    virtual void Show(const std::string& placement, IAdListener& listener) = 0;
};

}  // namespace Game
