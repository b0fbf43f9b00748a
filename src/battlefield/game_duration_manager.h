#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "display/stateful_object.h"

namespace Game {

/// The clock of the running play state, which cool-downs are measured by. In a room it compares readings with the
/// other players, but each device keeps to its own.
class GameDurationManager final : public StatefulObject, public Singleton<GameDurationManager> {
public:
    GameDurationManager();

    /// Milliseconds since play began.
    int64_t CurrentDuration() const { return _currentDuration; }

private:
    class SyncState;

    void OnDispose() override;

    int64_t _currentDuration = 0;
};

}  // namespace Game
