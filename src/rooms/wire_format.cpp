/*
 * Converts property maps, players and room descriptions between the game's types and their
 * protobuf messages. Nested maps make the work recursive: a map inside a value goes through the
 * table conversion again, in either direction.
 */
#include "rooms/wire_format.h"

#include "rooms/names.h"

namespace Rooms {
namespace {

using QorLib::MapData;
using Entry = Wire::Table::Entry;

// The visitor for a map's value: each type sets a field of its own, so an `int32_t` 7 and an
// `int64_t` 7 come back as different types.
struct ValueWriter {
    // Nothing is set, yet the entry keeps its key, and `ReadValue` turns it back into an empty
    // value.
    void operator()(std::monostate) const {}
    void operator()(bool value) const { Target.set_flag(value); }
    void operator()(int32_t value) const { Target.set_number(value); }
    void operator()(int64_t value) const { Target.set_long_number(value); }
    void operator()(float value) const { Target.set_real(value); }
    void operator()(const std::string& value) const { Target.set_text(value); }
    void operator()(const MapData::Nested& value) const {
        // A null table leaves the entry without a value and comes back as an empty one. An empty
        // table does set the field, so it stays a table.
        if (value) *Target.mutable_table() = ToWire(*value);
    }

    Entry& Target;
};

MapData::Value ReadValue(const Entry& entry) {
    switch (entry.value_case()) {
        case Entry::kFlag: return entry.flag();
        case Entry::kNumber: return entry.number();
        case Entry::kLongNumber: return entry.long_number();
        case Entry::kReal: return entry.real();
        case Entry::kText: return entry.text();
        case Entry::kTable: return std::make_shared<const MapData>(FromWire(entry.table()));
        default: return {};
    }
}

}  // namespace

Wire::Table ToWire(const MapData& map) {
    Wire::Table table;
    for (const auto& [key, value] : map.Entries()) {
        Entry& entry = *table.add_entries();
        entry.set_key(key);
        std::visit(ValueWriter{entry}, value);
    }
    return table;
}

// Only the nickname and the properties are written, so the id keeps its protobuf default.
Wire::Player ToWire(const QorLib::RoomPlayer& player) {
    Wire::Player wire;
    wire.set_nick_name(player.NickName);
    *wire.mutable_properties() = ToWire(player.Properties);
    return wire;
}

MapData FromWire(const Wire::Table& table) {
    MapData map;
    for (const Entry& entry : table.entries()) map.Set(entry.key(), ReadValue(entry));
    return map;
}

QorLib::RoomPlayer FromWire(const Wire::Player& player) {
    // Filled by position, so the order here has to match that of `RoomPlayer`.
    return {player.id(), IsFitNickname(player.nick_name()) ? player.nick_name() : "", FromWire(player.properties())};
}

QorLib::RoomInfo FromWire(const Wire::Room& room) {
    return {IsFitRoomName(room.name()) ? room.name() : "", room.player_count(), room.max_players(), room.is_open(),
            room.is_visible()};
}

}  // namespace Rooms
