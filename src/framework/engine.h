#pragma once

#include "core/object.h"
#include "core/signal.h"
#include "framework/a_star.h"
#include "framework/counter_map.h"
#include "framework/i18n.h"
#include "framework/main_thread_executor.h"
#include "framework/post_office.h"
#include "framework/qor_timer.h"
#include "framework/state_machine.h"

namespace QorLib {

class Stage;

/// The stage, the framework's services, and the order of a frame. It needs a platform, which must outlive it.
class Engine {
public:
    Engine();
    ~Engine();

    /// One sixtieth of a second. An error that leaves a phase is printed and counted, and the next phase runs.
    void Step();
    int ErrorCount() const { return _errorCount; }
    /// One of those errors was a missing or damaged resource, so there is no sense in going on.
    bool LacksResource() const { return _lacksResource; }

    /// Right after the state machines have had their tick.
    Signal<> SignalAfterUpdate;

private:
    template <class Phase>
    void Attempt(Phase phase);

    QorTimer _timers;
    MainThreadExecutor _executor;
    CounterMap _counters;
    I18N _translations;
    AStar _pathFinder;
    StateMachineManager _machines;
    PostOffice _postOffice;
    Ref<Stage> _stage;
    int _errorCount = 0;
    bool _lacksResource = false;
};

}  // namespace QorLib
