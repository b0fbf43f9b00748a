#pragma once

#include <deque>
#include <mutex>

#include "core/signal.h"
#include "core/singleton.h"

namespace QorLib {

/// Brings work from other threads onto the frame thread, one task a frame.
class MainThreadExecutor final : public Singleton<MainThreadExecutor> {
public:
    MainThreadExecutor();

    /// From any thread.
    void Do(Callback task);

private:
    void RunNext();

    std::mutex _mutex;
    std::deque<Callback> _tasks;
    Handle _everyFrame;
};

}  // namespace QorLib
