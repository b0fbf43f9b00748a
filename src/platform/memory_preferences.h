#pragma once

#include <map>
#include <variant>

#include "platform/preference_store.h"

namespace QorLib {

/// Preferences that last as long as this object. Give one to two platforms in turn to play a restart.
class MemoryPreferences final : public IPreferenceStore {
public:
    std::map<std::string, std::variant<int, std::string>> Values;

    std::optional<std::string> GetString(const std::string& key) override { return Get<std::string>(key); }
    std::optional<int> GetInt(const std::string& key) override { return Get<int>(key); }
    void SetString(const std::string& key, const std::string& value) override { Values[key] = value; }
    void SetInt(const std::string& key, int value) override { Values[key] = value; }
    void Delete(const std::string& key) override { Values.erase(key); }
    void Commit() override {}

private:
    template <class T>
    std::optional<T> Get(const std::string& key) const {
        const auto found = Values.find(key);
        if (found == Values.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }
};

}  // namespace QorLib
