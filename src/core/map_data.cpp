/*
 * Keeps named values in a plain list, in the order in which their keys first appeared. Lookups
 * walk the list from the front, and Set searches before it appends, which keeps keys unique. The
 * typed getters go through Find and OrZero, so a missing key and a value of another type look the
 * same to the caller.
 */
#include "core/map_data.h"

#include <fmt/core.h>

namespace QorLib {
namespace {

template <class T>
T OrZero(const T* value) {
    // For a nested map `T{}` is a null shared pointer, which is how GetMapData comes to return
    // null.
    return value ? *value : T{};
}

struct ValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const MapData::Nested& map) const { return map ? map->ToString() : ""; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

MapData& MapData::Set(std::string_view key, Value value) {
    for (auto& [name, stored] : _entries) {
        if (name != key) continue;
        stored = std::move(value);
        return *this;
    }
    _entries.emplace_back(key, std::move(value));
    return *this;
}

MapData& MapData::SetMapData(std::string_view key, MapData map) {
    // The nested map is frozen as const, so copies of the outer map can share it.
    return Set(key, std::make_shared<const MapData>(std::move(map)));
}

void MapData::ImportData(const MapData& data) {
    // Importing b=3, c=4 into a=1, b=2 gives a=1, b=3, c=4.
    for (const auto& [key, value] : data._entries) Set(key, value);
}

const MapData::Value* MapData::GetValue(std::string_view key) const {
    for (const auto& [name, value] : _entries) {
        if (name == key) return &value;
    }
    return nullptr;
}

bool MapData::GetBoolean(std::string_view key) const { return OrZero(Find<bool>(key)); }
int32_t MapData::GetInt(std::string_view key) const { return OrZero(Find<int32_t>(key)); }
int64_t MapData::GetLong(std::string_view key) const { return OrZero(Find<int64_t>(key)); }
float MapData::GetFloat(std::string_view key) const { return OrZero(Find<float>(key)); }

std::optional<std::string> MapData::GetString(std::string_view key) const {
    if (const auto* text = Find<std::string>(key)) return *text;
    return std::nullopt;
}

// The pointer is borrowed from the stored entry. Overwriting that key may free the nested map, so
// don't keep the pointer beyond that.
const MapData* MapData::GetMapData(std::string_view key) const { return OrZero(Find<Nested>(key)).get(); }

std::vector<std::string> MapData::ListKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const Entry& entry : _entries) keys.push_back(entry.first);
    return keys;
}

std::vector<MapData::Value> MapData::ListValues() const {
    std::vector<Value> values;
    values.reserve(_entries.size());
    for (const Entry& entry : _entries) values.push_back(entry.second);
    return values;
}

std::string MapData::ToString() const {
    std::string text;
    for (const auto& [key, value] : _entries) {
        if (!text.empty()) text += ',';
        // Nothing is escaped or bracketed: x=1 with a nested y holding z=2 reads "x:1,y:z:2", so
        // the text cannot be parsed back reliably.
        text += key + ':' + std::visit(ValueText{}, value);
    }
    return text;
}

}  // namespace QorLib
