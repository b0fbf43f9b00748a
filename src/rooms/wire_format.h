#pragma once

#include "platform/room_service.h"
#include "rooms/rooms.pb.h"

namespace Rooms {

Wire::Table ToWire(const QorLib::MapData& map);
Wire::Player ToWire(const QorLib::RoomPlayer& player);

QorLib::MapData FromWire(const Wire::Table& table);
// A server may pass on any name, so one that is not fit to be shown comes out empty.
QorLib::RoomPlayer FromWire(const Wire::Player& player);
QorLib::RoomInfo FromWire(const Wire::Room& room);

}  // namespace Rooms
