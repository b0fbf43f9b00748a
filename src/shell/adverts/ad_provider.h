#pragma once

#include "core/object.h"
#include "core/signal.h"
#include "data/game_namespace.h"

namespace Game {

/// Keeps one video of an advert service loaded, and tries again after every failure.
class IAdProvider : public Object {
public:
    static constexpr float RetrySeconds = 10;

    virtual bool IsReadyToShow() const = 0;
    /// Does nothing unless ready. The callback may be empty; it runs, on any thread, if the viewer earns the reward.
    virtual void ShowAd(Callback onReward) = 0;
};

}  // namespace Game
