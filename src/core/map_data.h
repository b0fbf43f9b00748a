#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace QorLib {

/// Named values that keep their exact type: the body of a message to other players.
class MapData {
public:
    using Nested = std::shared_ptr<const MapData>;
    using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, Nested>;
    using Entry = std::pair<std::string, Value>;

    /// Overwrites an equal key in its place. Returns the map, for chaining.
    MapData& Set(std::string_view key, Value value);
    MapData& SetMapData(std::string_view key, MapData map);
    void ImportData(const MapData& data);

    /// Null when the key is missing.
    const Value* GetValue(std::string_view key) const;

    /// Null unless the key holds exactly a `T`.
    template <class T>
    const T* Find(std::string_view key) const {
        return std::get_if<T>(GetValue(key));
    }

    // A value that is missing or of another type reads as false, 0 or nothing.
    bool GetBoolean(std::string_view key) const;
    int32_t GetInt(std::string_view key) const;
    int64_t GetLong(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    const MapData* GetMapData(std::string_view key) const;

    /// In the order in which the keys were first set.
    const std::vector<Entry>& Entries() const { return _entries; }
    std::vector<std::string> ListKeys() const;
    std::vector<Value> ListValues() const;
    std::string ToString() const;

private:
    std::vector<Entry> _entries;
};

}  // namespace QorLib
