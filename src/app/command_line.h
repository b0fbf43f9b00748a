#pragma once

#include <charconv>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "rooms/protocol.h"

namespace Game {

struct Option {
    std::string Name;       ///< "--size"
    std::string ValueName;  ///< "WxH"
    std::string Help;
    /// Raises an error that says what is wrong with the value.
    std::function<void(const std::string& value)> Take;
};

/// Hands each option its value, given as `--name value` or `--name=value`. False when it has answered `--help` or
/// `--version`, and the program is done. Anything it cannot make sense of raises an error of one line.
bool ParseCommandLine(const std::string& program, std::span<char*> arguments, const std::vector<Option>& options);

// Each of these raises an error unless the whole text is such a value.

template <class Number>
Number ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("'" + std::string(text) + "' is not a valid number");
    }
    return number;
}

/// "405x720"
QorLib::Vector2Int ParseSize(const std::string& text);

/// "example.org:443"
Rooms::Address ParseAddress(const std::string& text);

/// Empty, or an http or https address.
std::string ParseWebAddress(const std::string& text);

}  // namespace Game
