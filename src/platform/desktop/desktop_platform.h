#pragma once

#include <functional>

#include "platform/desktop/curl_web.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/input_events.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/screenshot.h"
#include "platform/desktop/sqlite_preferences.h"
#include "platform/desktop/text_entry.h"
#include "platform/desktop/window.h"
#include "platform/folder_resources.h"
#include "platform/frame_clock.h"
#include "platform/freetype_fonts.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace QorLib {

struct DesktopOptions {
    HostSettings Host;
    std::filesystem::path DataFolder;
    /// One that suits the display when none is given.
    std::optional<Vector2Int> WindowSize;
    std::vector<std::string> ProbeHosts;
    /// One that cannot connect when none is given.
    std::shared_ptr<IRoomService> Rooms;
};

/// A window, the speakers, the disk and the network.
class DesktopPlatform final : public Platform {
public:
    /// Raises an error that names the cause when there is no display or the data folder cannot be used.
    explicit DesktopPlatform(DesktopOptions options);

    /// Steps the game sixty times a second and shows it, until a step answers false, the window is closed or the
    /// process is told to end.
    void Run(const std::function<bool()>& step, const Painter& paint);

    IHost& Host() override { return _host; }
    FrameClock& Clock() override { return _clock; }
    Random& Dice() override { return _dice; }
    Input& Controls() override { return _input; }
    ITextKeyboard& TextKeyboard() override { return _textEntry; }
    IResourceStore& Resources() override { return _resources; }
    IFontRasteriser& Fonts() override { return _fonts; }
    IAudio& Audio() override { return _audio; }
    IPreferenceStore& Preferences() override { return _preferences; }
    IWeb& Web() override { return _web; }
    IRoomService& Rooms() override { return *_rooms; }

private:
    /// False once the game is asked to quit.
    bool PumpEvents();

    SqlitePreferences _preferences;
    Window _window;
    DesktopHost _host;
    FrameClock _clock;
    Random _dice;
    Input _input;
    InputEvents _inputEvents{_input};
    TextEntry _textEntry;
    FolderResources _resources{FolderResources::BesideProgram()};
    FreeTypeFonts _fonts{_resources};
    MixerAudio _audio{_resources};
    CurlWeb _web;
    std::shared_ptr<IRoomService> _rooms;
};

}  // namespace QorLib
