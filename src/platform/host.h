#pragma once

#include <string>

namespace QorLib {

enum class SystemLanguage { English, ChineseSimplified, ChineseTraditional, Other };

/// The device and the application's place on it.
class IHost {
public:
    virtual ~IHost() = default;

    virtual std::string Version() const = 0;
    virtual SystemLanguage DeviceLanguage() const = 0;
    /// The same on every start with the same saved data.
    virtual std::string DeviceId() = 0;
    /// Whether the player is signed in to a service of the platform's.
    virtual bool IsAuthenticated() const = 0;
    virtual bool HasTouchScreen() const = 0;

    /// Where the game information is published, and the game's store page. Either may be empty.
    virtual std::string GameInfoUrl() const = 0;
    virtual std::string StorePageUrl() const = 0;

    virtual void OpenLink(const std::string& url) = 0;
    virtual void KeepScreenAwake(bool keepAwake) = 0;
};

}  // namespace QorLib
