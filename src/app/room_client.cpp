#include "app/room_client.h"

#include "rooms/room_client.h"

namespace Game {

std::shared_ptr<QorLib::IRoomService> MakeRoomClient(const Endpoint& server) {
    return Rooms::MakeRoomClient({server.Host, static_cast<uint16_t>(server.Port)});
}

}  // namespace Game
