#include "app/main_entry.h"

#include "app/game_services.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/room_service.h"

namespace Game {

using QorLib::Platform;

MainEntry::MainEntry() : _services(std::make_unique<GameServices>(_engine)) {
    Platform::Instance().Host().KeepScreenAwake(true);
}

MainEntry::~MainEntry() {
    _services.reset();
    Platform::Instance().Rooms().Disconnect();
    Platform::Instance().Host().KeepScreenAwake(false);
}

}  // namespace Game
