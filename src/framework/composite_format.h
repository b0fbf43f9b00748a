#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace QorLib {

using FormatArgument = std::variant<int64_t, float, double, std::string_view>;

/// Fills the placeholders of a translated text: {0}, with a width {0,5} or {0,-5}, with a number format {0:N0}
/// (grouped), {0:F2} (fixed) or {0:D3} (padded with zeros). A doubled brace stands for itself. Raises an error for
/// anything else.
std::string CompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments);

}  // namespace QorLib
