/*
 * Wraps a list as the `value` member of a JSON object and reads it back, refusing the whole text
 * over a single wrong element.
 */
#include "framework/json_array_parser.h"

#include <nlohmann/json.hpp>

namespace QorLib::JsonArrayParser {
namespace {

using Json = nlohmann::json;

template <class T>
bool Holds(const Json& element) {
    // A number too large for an int changes when narrowed and no longer equals its double, so
    // 3000000000 is refused.
    if constexpr (std::is_same_v<T, int>)
        return element.is_number_integer() && element.get<double>() == element.get<int>();
    else
        return element.is_string();
}

}  // namespace

template <class T>
std::string ToJson(const std::vector<T>& list, bool prettyPrint) {
    return Json{{"value", list}}.dump(prettyPrint ? 4 : -1);
}

template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json) {
    // Broken text gives a discarded value instead of throwing, and `find` on that is `end()`, as
    // for a root that is no object.
    const Json root = Json::parse(json, nullptr, false);
    const auto list = root.find("value");
    if (list == root.end() || !list->is_array() || !std::all_of(list->begin(), list->end(), Holds<T>))
        return std::nullopt;
    return list->get<std::vector<T>>();
}

template std::string ToJson(const std::vector<int>&, bool);
template std::string ToJson(const std::vector<std::string>&, bool);
template std::optional<std::vector<int>> FromJson(std::string_view);
template std::optional<std::vector<std::string>> FromJson(std::string_view);

}  // namespace QorLib::JsonArrayParser
