/*
 * Queues callbacks under a mutex and lets a frame timer run the oldest one.
 */
#include "framework/main_thread_executor.h"

#include "framework/qor_timer.h"

namespace QorLib {

MainThreadExecutor::MainThreadExecutor() : _everyFrame(QorTimer::RepeatFrame([this] { RunNext(); })) {}

void MainThreadExecutor::Do(Callback task) {
    if (!task) return;
    const std::scoped_lock lock(_mutex);
    _tasks.push_back(std::move(task));
}

void MainThreadExecutor::RunNext() {
    std::unique_lock lock(_mutex);
    if (_tasks.empty()) return;
    const Callback task = std::move(_tasks.front());
    _tasks.pop_front();
    // Unlocked before the call, since a task may itself call `Do`, which needs the same mutex.
    lock.unlock();
    task();
}

}  // namespace QorLib
