#pragma once

#include <memory>

#include "app/command_line.h"
#include "platform/room_service.h"

namespace Game {

/// The room service that talks to that server, once it is asked to connect.
std::shared_ptr<QorLib::IRoomService> MakeRoomClient(const Endpoint& server);

}  // namespace Game
