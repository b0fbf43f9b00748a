#pragma once

#include <string_view>
#include <vector>

namespace Game::Utf8 {

/// Cuts a text into its characters. A byte that belongs to none is a piece of its own.
std::vector<std::string_view> Characters(std::string_view text);

/// Of one such piece; the replacement character for a stray byte.
char32_t CodePoint(std::string_view character);

/// Cuts a text at every `separator`, an ASCII character. Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace Game::Utf8
