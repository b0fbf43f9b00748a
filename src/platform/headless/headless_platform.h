#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/frame_clock.h"
#include "platform/freetype_fonts.h"
#include "platform/headless/overlay_resources.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/scripted_keyboard.h"
#include "platform/headless/scripted_web.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace QorLib {

/// A device whose answers a script may change at any time.
struct ScriptedHost final : IHost {
    std::string InstalledVersion = "1.0.0";
    SystemLanguage Language = SystemLanguage::English;
    std::string Device = "headless-device";
    bool IsSignedIn = false;
    std::string InfoUrl;
    std::string StoreUrl;
    std::vector<std::string> OpenedLinks;
    bool IsKeptAwake = false;

    std::string Version() const override { return InstalledVersion; }
    SystemLanguage DeviceLanguage() const override { return Language; }
    std::string DeviceId() override { return Device; }
    bool IsAuthenticated() const override { return IsSignedIn; }
    bool HasTouchScreen() const override { return true; }
    std::string GameInfoUrl() const override { return InfoUrl; }
    std::string StorePageUrl() const override { return StoreUrl; }
    void OpenLink(const std::string& url) override { OpenedLinks.push_back(url); }
    void KeepScreenAwake(bool keepAwake) override { IsKeptAwake = keepAwake; }
};

struct HeadlessOptions {
    uint64_t Seed = 1;
    /// Must differ between runs that share a save or a room, or they would make the same GUIDs.
    uint64_t IdentitySeed = 1;
    SystemLanguage Language = SystemLanguage::English;
    /// A new store in memory when none is given.
    std::shared_ptr<IPreferenceStore> Preferences{};
    /// One that cannot connect when none is given.
    std::shared_ptr<IRoomService> Rooms{};
};

/// No window, no sound and no waiting: the same seed and the same touches give the same game. Resources and fonts are
/// the real ones.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(HeadlessOptions options = {});

    ScriptedHost& Host() override { return _host; }
    FrameClock& Clock() override { return _clock; }
    Random& Dice() override { return _dice; }
    Input& Controls() override { return _input; }
    ScriptedKeyboard& TextKeyboard() override { return _keyboard; }
    OverlayResources& Resources() override { return _resources; }
    IFontRasteriser& Fonts() override { return _fonts; }
    RecordingAudio& Audio() override { return _audio; }
    IPreferenceStore& Preferences() override { return *_preferences; }
    ScriptedWeb& Web() override { return _web; }
    IRoomService& Rooms() override { return *_rooms; }

private:
    ScriptedHost _host;
    FrameClock _clock;
    Random _dice;
    Input _input;
    ScriptedKeyboard _keyboard;
    OverlayResources _resources;
    FreeTypeFonts _fonts{_resources};
    RecordingAudio _audio{_resources, _clock};
    ScriptedWeb _web{_clock};
    std::shared_ptr<IPreferenceStore> _preferences;
    std::shared_ptr<IRoomService> _rooms;
};

}  // namespace QorLib
