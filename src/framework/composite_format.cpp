/*
 * Expands numbered placeholders by scanning the pattern once from left to right. Each placeholder
 * is split into index, width and number format, its argument is turned into text, and that text is
 * then padded. Whatever cannot be read ends in the error made by BadPattern, so no partly filled
 * text is returned.
 */
#include "framework/composite_format.h"

#include <cctype>
#include <charconv>
#include <type_traits>

#include <fmt/core.h>

#include "framework/qor_log.h"

namespace QorLib {
namespace {

// Answers the error instead of throwing it, so that the throw stands visibly at the caller.
std::runtime_error BadPattern(std::string_view piece) {
    return QorLog::Error("CompositeFormat", fmt::format("cannot format \"{}\"", piece));
}

/// Small on purpose: it ends up as a width or a number of digits.
int ParseNumber(std::string_view text) {
    // The narrow type makes from_chars refuse anything outside -128 to 127. Empty text, a leading
    // plus or a leftover character is refused as well.
    int8_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) throw BadPattern(text);
    return number;
}

/// Cuts off and answers what follows the separator.
std::string_view TakeAfter(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) return {};
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

// Commas go in from right to left, so the positions still to come do not shift. "-1234567.50"
// becomes "-1234,567.50" and then "-1,234,567.50"; the sign is not counted as a digit, so "-123"
// gets no comma.
std::string GroupThousands(std::string number) {
    const size_t firstDigit = number.starts_with('-') ? 1 : 0;
    for (size_t at = std::min(number.find('.'), number.size()); at > firstDigit + 3; at -= 3)
        number.insert(at - 3, 1, ',');
    return number;
}

// Strings take this overload, which ignores any number format.
std::string FormatValue(std::string_view text, std::string_view) { return std::string(text); }

template <class Number>
std::string FormatValue(Number number, std::string_view format) {
    if (format.empty()) return fmt::format("{}", number);

    const int kind = std::toupper(static_cast<unsigned char>(format[0]));
    // Without digits, D pads to one digit, while F and N show two decimals.
    const int digits = format.size() > 1 ? ParseNumber(format.substr(1)) : kind == 'D' ? 1 : 2;
    // The width includes the minus sign, hence the extra place: -5 as D3 has width 4 and gives
    // "-005".
    if (kind == 'D' && std::is_integral_v<Number>) return fmt::format("{:0{}}", number, digits + (number < 0));
    if (kind != 'F' && kind != 'N') throw BadPattern(format);
    const std::string fixed = fmt::format("{:.{}f}", static_cast<double>(number), digits);
    return kind == 'N' ? GroupThousands(fixed) : fixed;
}

/// `placeholder` is what stands between the braces.
std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // The format is cut off before the alignment: "0,5:N0" yields "N0", then "5", and leaves "0"
    // as the index.
    const std::string_view format = TakeAfter(placeholder, ':');
    const std::string_view alignment = TakeAfter(placeholder, ',');
    // A negative index becomes a huge number here and fails the range check below.
    const auto index = static_cast<size_t>(ParseNumber(placeholder));
    if (index >= arguments.size()) throw BadPattern(placeholder);

    const std::string text = std::visit([&](auto value) { return FormatValue(value, format); }, arguments[index]);
    const int width = alignment.empty() ? 0 : ParseNumber(alignment);
    // A negative width pads on the right, a positive one on the left. Longer text is not cut.
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

std::string CompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (pattern.substr(at + 1).starts_with(character)) {
            text += pattern[++at];
        } else {
            // A single closing brace has no partner, and an opening one must find its end
            // somewhere in the rest of the pattern.
            const size_t close = pattern.find('}', at);
            if (character == '}' || close == pattern.npos) throw BadPattern(pattern);
            text += Fill(pattern.substr(at + 1, close - at - 1), arguments);
            at = close;
        }
    }
    return text;
}

}  // namespace QorLib
