#include "app/room_client.h"

#include "platform/offline_room_service.h"

namespace Game {

std::shared_ptr<QorLib::IRoomService> MakeRoomClient(const Endpoint&) {
    return std::make_shared<QorLib::OfflineRoomService>();
}

}  // namespace Game
