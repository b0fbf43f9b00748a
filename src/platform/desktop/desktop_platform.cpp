/*
 * Assembles the desktop services and drives the main loop. Each round handles the waiting SDL
 * events, runs the game steps that are due, paints one picture, shows it and sleeps until the next
 * step. Input is therefore reported before the steps that read it.
 */
#include "platform/desktop/desktop_platform.h"

#include <thread>

#include <SDL.h>

#include "platform/desktop/frame_pacer.h"
#include "platform/offline_room_service.h"

namespace QorLib {
namespace {

int64_t UnixMillisecondsNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

}  // namespace

// The host needs the device id, so `_preferences` has to stay declared ahead of `_host`; members
// are built in order of declaration.
DesktopPlatform::DesktopPlatform(DesktopOptions options)
    : _preferences(options.DataFolder),
      _window(Window::Kind::OnScreen, options.WindowSize),
      _host(std::move(options.Host), _preferences.DeviceId()),
      _clock(UnixMillisecondsNow()),
      _dice(Random::UnpredictableSeed(), Random::UnpredictableSeed()),
      _web(std::move(options.ProbeHosts)),
      _rooms(options.Rooms ? std::move(options.Rooms) : std::make_shared<OfflineRoomService>()) {
    _textEntry.Close();  // SDL starts with text input on, and an input method would swallow the game's keys.
}

void DesktopPlatform::Run(const std::function<bool()>& step, const Painter& paint) {
    DrawList picture;
    FramePacer pacer(FramePacer::Clock::now());
    while (PumpEvents()) {
        // Several steps may share one picture when drawing has fallen behind. A step that answers
        // false ends the loop without painting again.
        for (int due = pacer.TakeDueSteps(FramePacer::Clock::now()); due > 0; --due) {
            if (!step()) return;
        }
        picture.PixelsPerPoint = _window.GetViewport().PixelsPerPoint();
        paint(picture);
        _window.Show(picture);
        std::this_thread::sleep_until(pacer.NextStep());
    }
}

bool DesktopPlatform::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) _window.Invalidate();
        // Text entry has first claim on an event; what it takes never reaches the game's controls.
        if (!_textEntry.Take(event)) _inputEvents.Translate(event, _window.GetViewport(), _window.Size());
    }
    return true;
}

}  // namespace QorLib
