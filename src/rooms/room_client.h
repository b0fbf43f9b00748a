#pragma once

#include <memory>

#include "platform/room_service.h"
#include "rooms/protocol.h"

namespace Rooms {

/// The room service of the server at that address. Nothing is sent before `Connect`.
std::unique_ptr<QorLib::IRoomService> MakeRoomClient(Address server);

}  // namespace Rooms
