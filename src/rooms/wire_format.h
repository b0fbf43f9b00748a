#pragma once

#include "platform/room_service.h"
#include "rooms/rooms.pb.h"

namespace Rooms {

Wire::Table ToWire(const QorLib::MapData& map);
Wire::Player ToWire(const QorLib::RoomPlayer& player);

QorLib::MapData FromWire(const Wire::Table& table);
// A server may pass on any name, so a nickname or room name that is not fit to be shown comes out of these empty.
QorLib::RoomPlayer FromWire(const Wire::Player& player);
QorLib::RoomInfo FromWire(const Wire::Room& room);

}  // namespace Rooms
