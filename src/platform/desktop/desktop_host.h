#pragma once

#include <filesystem>
#include <string_view>

#include "platform/host.h"

namespace QorLib {

/// From a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// "ramvel" in the user's folder for application data. Raises an error when the environment names none.
std::filesystem::path DefaultDataFolder();

struct HostSettings {
    std::string Version;
    std::string GameInfoUrl;
    std::string StorePageUrl;
};

class DesktopHost final : public IHost {
public:
    DesktopHost(HostSettings settings, std::string deviceId)
        : _settings(std::move(settings)), _deviceId(std::move(deviceId)) {}

    std::string Version() const override { return _settings.Version; }
    SystemLanguage DeviceLanguage() const override;
    std::string DeviceId() override { return _deviceId; }
    /// A desktop has no service to sign in to.
    bool IsAuthenticated() const override { return false; }
    bool HasTouchScreen() const override;
    std::string GameInfoUrl() const override { return _settings.GameInfoUrl; }
    std::string StorePageUrl() const override { return _settings.StorePageUrl; }
    void OpenLink(const std::string& url) override;
    void KeepScreenAwake(bool keepAwake) override;

private:
    HostSettings _settings;
    std::string _deviceId;
};

}  // namespace QorLib
