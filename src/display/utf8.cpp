/*
 * Cuts UTF-8 text into views of its own bytes, so the pieces last only as long as the text does.
 */
#include "display/utf8.h"

#include <algorithm>
#include <bit>

namespace Game::Utf8 {
namespace {

/// 0 for ASCII, 1 for a byte within a character, else the length of the character that the byte begins.
size_t LeadingOnes(char byte) { return static_cast<size_t>(std::countl_one(static_cast<unsigned char>(byte))); }

size_t FirstCharacterLength(std::string_view text) {
    const size_t length = LeadingOnes(text.front());
    // A stray or cut-off byte counts as a piece of length 1, which keeps `Characters` moving
    // forward. `text` must not be empty.
    if (length < 2 || length > 4 || length > text.size()) return 1;
    const bool isWhole =
        std::ranges::all_of(text.substr(1, length - 1), [](char byte) { return LeadingOnes(byte) == 1; });
    return isWhole ? length : 1;
}

}  // namespace

std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (; !text.empty(); text.remove_prefix(characters.back().size())) {
        characters.push_back(text.substr(0, FirstCharacterLength(text)));
    }
    return characters;
}

char32_t CodePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1) return lead < 0x80 ? lead : U'\uFFFD';
    // For the bytes C3 A9 the mask is 0x1F, leaving 3; then 3 << 6 | 0x29 gives 0xE9.
    char32_t codePoint = lead & (0x7FU >> character.size());
    for (const char byte : character.substr(1)) codePoint = codePoint << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    return codePoint;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The `<=` yields the empty piece after a final separator: "a;" cut at ';' gives "a" and "",
    // and an empty text gives one empty piece.
    for (size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    }
    return pieces;
}

}  // namespace Game::Utf8
