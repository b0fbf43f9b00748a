/*
 * Decides whether a text is a number or stays a text, turns values back into text, and resolves
 * names through nested scopes. The lines of a file go through the text constructor, so a value
 * gets its kind once, at loading. Find reports a missing name as null, which Get turns into an
 * error.
 */
#include "value.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "files.h"

namespace Baker {

Value::Value(std::string text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number must use up the whole text: "12" becomes 12, while "12px" stops at the p and
    // stays a text, as does an empty one.
    if (error == std::errc() && stop == end) {
        _value = number;
    } else {
        _value = std::move(text);
    }
}

double Value::Number() const {
    if (!IsNumber()) throw std::runtime_error(fmt::format("'{}' is not a number", Text()));
    return std::get<double>(_value);
}

// Floors instead of truncating, so -0.5 gives -1. The result must fit an int.
int Value::Integer() const { return static_cast<int>(std::floor(Number())); }

std::string Value::Text() const {
    if (!IsNumber()) return std::get<std::string>(_value);
    // The constructor also reads "inf" and "nan" as numbers.
    if (!std::isfinite(Number())) throw std::runtime_error("the result is not a finite number");
    // Rounding keeps exponents out of the text, and adding zero turns -0 into 0.
    return fmt::format("{}", std::round(Number() * 1e4) / 1e4 + 0.0);
}

const Value* Scope::Find(const std::string& name) const {
    if (const auto found = _values.find(name); found != _values.end()) return &found->second;
    return _outer ? _outer->Find(name) : nullptr;
}

const Value& Scope::Get(const std::string& name) const {
    if (const Value* value = Find(name)) return *value;
    throw std::runtime_error(fmt::format("'{}' is neither a variable nor a colour", name));
}

void Scope::Load(const std::filesystem::path& file) {
    Blaming(file, [&] {
        std::istringstream lines(ReadFile(file));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line.substr(0, line.find(';')));
            std::string name, equals, value;
            if (!(words >> name)) continue;
            // Only this scope is searched for duplicates, so a file may shadow an outer name but
            // not repeat its own.
            if (!(words >> equals >> value) || equals != "=" || _values.contains(name)) {
                throw std::runtime_error(fmt::format("'{}' is not a new 'name = value'", line));
            }
            Set(name, Value(value));
        }
    });
}

}  // namespace Baker
