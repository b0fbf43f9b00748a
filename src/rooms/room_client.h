#pragma once

#include <functional>
#include <memory>

#include "platform/room_service.h"
#include "rooms/protocol.h"

namespace Rooms {

class IServerLink;

using OpenLink = std::function<std::unique_ptr<IServerLink>()>;

/// The room service of the server at that address. Nothing is sent before `Connect`.
std::unique_ptr<QorLib::IRoomService> MakeRoomClient(Address server);
/// The same over any link. Each `Connect` opens a new one.
std::unique_ptr<QorLib::IRoomService> MakeRoomClient(OpenLink openLink);

}  // namespace Rooms
