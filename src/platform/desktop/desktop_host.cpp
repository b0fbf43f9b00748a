/*
 * Answers the game's questions about the desktop it runs on, from environment variables and SDL.
 * Language and data folder are read from the environment, where an unset variable and an empty one
 * count the same; links, screen saver and touch devices go through SDL.
 */
#include "platform/desktop/desktop_host.h"

#include <cstdlib>

#include <SDL.h>
#include <fmt/core.h>

namespace QorLib {
namespace {

std::string_view Environment(const char* variable) {
    const char* value = std::getenv(variable);
    // A string_view must not be built from a null pointer, which getenv returns for an unset
    // variable.
    return value ? value : "";
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    if (locale.starts_with("en")) return SystemLanguage::English;
    if (!locale.starts_with("zh")) return SystemLanguage::Other;
    // "zh_TW" and "zh-Hant" match here; "zh_CN" falls through to simplified.
    for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
        if (locale.find(traditional) != std::string_view::npos) return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
}

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path dataHome = Environment("XDG_DATA_HOME");
    // A relative path is passed over like an unset one, and HOME decides.
    if (dataHome.is_absolute()) return dataHome / "ramvel";
    const std::filesystem::path home = Environment("HOME");
    if (home.empty()) throw std::runtime_error("no data folder: set HOME or XDG_DATA_HOME, or give --data-dir");
    return home / ".local/share/ramvel";
}

SystemLanguage DesktopHost::DeviceLanguage() const {
    // In POSIX order of precedence. The first non-empty variable settles it, even if its language
    // is Other.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view locale = Environment(variable); !locale.empty()) return LanguageOfLocale(locale);
    }
    return SystemLanguage::Other;
}

void DesktopHost::OpenLink(const std::string& url) {
    if (url.empty()) return;
    if (SDL_OpenURL(url.c_str()) != 0) fmt::print(stderr, "ramvel: cannot open {}: {}\n", url, SDL_GetError());
}

void DesktopHost::KeepScreenAwake(bool keepAwake) { (keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)(); }

bool DesktopHost::HasTouchScreen() const {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        // Direct devices are touched on the picture itself; trackpads are not counted.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

}  // namespace QorLib
