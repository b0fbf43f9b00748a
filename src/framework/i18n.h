#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "framework/composite_format.h"

namespace QorLib {

/// The numbers are saved. Only the first three languages have texts; the others show English.
enum class AvailableLanguage { UnKnownMin = -1, EnUs, ZhTw, ZhCn, Ja, Ko, UnKnownMax };

/// The texts of the current language. The engine owns it.
class I18N : public Singleton<I18N> {
public:
    /// Starts in the device's language.
    I18N();

    static AvailableLanguage AvailableSystemLanguage();

    /// Always one of the three that have texts.
    AvailableLanguage Language() const { return _language; }
    /// The player's choice goes through `PlayerPrefsManager::SetLanguage`, which also saves it.
    void SetLanguage(AvailableLanguage language);

    /// The key's text with its placeholders filled by the given numbers and strings; without any, the text as it
    /// stands. An unknown key gives a text that names it.
    template <class... Arguments>
    static std::string Translate(std::string_view key, const Arguments&... arguments) {
        return Instance().Lookup(key, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
    }

private:
    std::string Lookup(std::string_view key, std::span<const FormatArgument> arguments) const;

    AvailableLanguage _language = AvailableLanguage::UnKnownMin;
    std::map<std::string, std::string, std::less<>> _texts;
};

}  // namespace QorLib
