/*
 * Runs one frame as a fixed sequence of phases, each shielded by Attempt so that a failure in one
 * does not stop the others. Clock and input advance first, because the phases after them work with
 * the new frame's values.
 */
#include "framework/engine.h"

#include <cstdio>

#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/preference_store.h"
#include "platform/resource_store.h"
#include "platform/room_service.h"
#include "scene/stage.h"

namespace QorLib {

Engine::Engine() : _stage(Make<Stage>()) {}

// Disposing inside Attempt keeps a standard exception from leaving the destructor, and the
// services are still alive while the stage goes.
Engine::~Engine() {
    Attempt([&] { _stage.DisposeAndReset(); });
    Object::FreeUnheld();
}

template <class Phase>
void Engine::Attempt(Phase phase) {
    try {
        phase();
    } catch (const std::exception& error) {
        ++_errorCount;
        if (dynamic_cast<const ResourceError*>(&error)) _lacksResource = true;
        std::fprintf(stderr, "ramvel: %s\n", error.what());
        // A constructor that failed has left its parts behind, and they must not run on without it.
        Object::FreeUnheld();
    }
}

void Engine::Step() {
    Platform& platform = Platform::Instance();
    platform.Clock().Advance();
    platform.Controls().BeginFrame();

    Attempt([&] { platform.Rooms().Dispatch(); });
    Attempt([&] { _stage->DispatchTouches(platform.Controls().Touches()); });
    Attempt([&] { _stage->SignalUpdate.Emit(); });
    Attempt([&] { _timers.Update(); });
    // Both share one attempt, so the signal is not sent in a frame whose machines failed.
    Attempt([&] {
        _machines.Update();
        SignalAfterUpdate.Emit();
    });
    // Comes after the game's phases, so that preferences they changed are committed in the same
    // frame.
    Attempt([&] { platform.Preferences().Commit(); });
    Object::FreeUnheld();
}

}  // namespace QorLib
