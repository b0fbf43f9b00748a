#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A list of ints or of strings in the form {"value":[3,0,7]}.
namespace QorLib::JsonArrayParser {

template <class T>
std::string ToJson(const std::vector<T>& list, bool prettyPrint = false);

/// Nothing unless the text has that form, with elements of that type.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json);

}  // namespace QorLib::JsonArrayParser

namespace QorLib {
/// Lists and arrays are both vectors, and have the same form.
namespace JsonListParser = JsonArrayParser;
}  // namespace QorLib
