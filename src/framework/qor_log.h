#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace QorLib::QorLog {

/// The form of the game's error texts: ">>[ClassName] text".
inline std::string Str(std::string_view className, std::string_view text) {
    return std::string(">>[").append(className).append("] ").append(text);
}

/// `throw QorLog::Error("Tank", "...")`.
inline std::runtime_error Error(std::string_view className, std::string_view text) {
    return std::runtime_error(Str(className, text));
}

}  // namespace QorLib::QorLog
