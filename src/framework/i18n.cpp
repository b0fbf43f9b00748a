/*
 * Loads one language's table from a JSON resource and answers lookups from it. The platform must
 * exist before construction, since the constructor already asks for the device's language and
 * reads its file.
 */
#include "framework/i18n.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/host.h"
#include "platform/platform.h"
#include "platform/resource_store.h"

namespace QorLib {

using enum AvailableLanguage;

// The language starts as UnKnownMin, so this first call cannot return early and loads a table.
I18N::I18N() { SetLanguage(AvailableSystemLanguage()); }

AvailableLanguage I18N::AvailableSystemLanguage() {
    const SystemLanguage language = Platform::Instance().Host().DeviceLanguage();
    if (language == SystemLanguage::ChineseSimplified) return ZhCn;
    return language == SystemLanguage::ChineseTraditional ? ZhTw : EnUs;
}

void I18N::SetLanguage(AvailableLanguage language) {
    // Folded before the comparison, so changing from one language without texts to another loads
    // nothing.
    if (language != ZhTw && language != ZhCn) language = EnUs;
    if (language == _language) return;

    const std::string path = language == ZhTw ? "Locales/zh-TW" : language == ZhCn ? "Locales/zh-CN" : "Locales/en-US";
    const auto file = Platform::Instance().Resources().TryRead(path + ".json");
    if (!file) throw ResourceError(">>> can't load asset from path: " + path);
    // Parsing without exceptions yields a discarded value for bad JSON, which is no object and
    // fails the next check.
    const auto table = nlohmann::json::parse(*file, nullptr, false);
    if (!table.is_object()) throw ResourceError("damaged resource: " + path + ".json");

    // Changed only after reading and parsing succeeded, so a failure leaves the previous language
    // in use.
    _language = language;
    _texts.clear();
    for (const auto& [key, text] : table.items())
        if (text.is_string()) _texts.emplace(key, text.get<std::string>());
}

std::string I18N::Lookup(std::string_view key, std::span<const FormatArgument> arguments) const {
    const auto found = _texts.find(key);
    if (found == _texts.end()) return fmt::format("missing key: [{}]", key);
    // Without arguments the text is not parsed, so doubled braces stay doubled.
    return arguments.empty() ? found->second : CompositeFormat(found->second, arguments);
}

}  // namespace QorLib
