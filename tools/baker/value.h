#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Baker {

/// What an expression yields: a number or a text.
class Value {
public:
    Value(double number = 0) : _value(number) {}
    /// A text that reads as a number is that number.
    explicit Value(std::string text);

    bool IsNumber() const { return std::holds_alternative<double>(_value); }
    /// Throws when the value is a text.
    double Number() const;
    int Integer() const;
    bool IsTrue() const { return Number() != 0; }
    std::string Text() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<double, std::string> _value;
};

/// Named values. What a scope lacks is looked up in the scope around it, which must outlive it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : _outer(outer) {}

    void Set(const std::string& name, Value value) { _values.insert_or_assign(name, std::move(value)); }
    const Value* Find(const std::string& name) const;
    /// Throws when the name is unknown.
    const Value& Get(const std::string& name) const;
    /// Sets every `name = value` line of a file. A semicolon starts a comment.
    void Load(const std::filesystem::path& file);

private:
    const Scope* _outer;
    std::map<std::string, Value> _values;
};

}  // namespace Baker
