#include "rooms/names.h"

#include <algorithm>
#include <optional>
#include <span>

namespace Rooms {
namespace {

struct Range {
    char32_t First;
    char32_t Last;
};

/// What moves the pen, breaks the line, or stays invisible and changes how its neighbours look: the controls, and
/// the format characters and the line and paragraph separators of Unicode 15.
constexpr Range Unprintable[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

/// What takes room on a line but shows nothing: the spaces, and the fillers of Hangul and of braille.
constexpr Range Blank[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x115F, 0x1160}, {0x1680, 0x1680}, {0x2000, 0x200A}, {0x202F, 0x202F},
    {0x205F, 0x205F}, {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0},
};

bool IsIn(std::span<const Range> ranges, char32_t character) {
    return std::ranges::any_of(ranges,
                               [&](Range range) { return character >= range.First && character <= range.Last; });
}

/// The length of the character that the byte begins; 0 when it begins none, or only the long form of an ASCII one.
size_t LengthFrom(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;
}

/// Takes the first character off the text. None when its bytes are not the one shortest form of a character.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = LengthFrom(lead);
    if (length == 0 || length > text.size()) return std::nullopt;

    char32_t character = length == 1 ? lead : lead & (0x7FU >> length);
    for (const char next : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(next);
        if ((byte & 0xC0U) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3FU);
    }
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < Least[length] || character > 0x10FFFF || isSurrogate) return std::nullopt;
    text.remove_prefix(length);
    return character;
}

bool IsFitName(std::string_view name, size_t maxCharacters) {
    size_t count = 0;
    bool isVisible = false;
    while (!name.empty()) {
        const auto character = TakeCharacter(name);
        if (!character || IsIn(Unprintable, *character) || ++count > maxCharacters) return false;
        isVisible = isVisible || !IsIn(Blank, *character);
    }
    return isVisible;
}

}  // namespace

bool IsFitRoomName(std::string_view name) { return IsFitName(name, MaxRoomNameCharacters); }

bool IsFitNickname(std::string_view name) { return IsFitName(name, MaxNicknameCharacters); }

}  // namespace Rooms
