#include "app/main_entry.h"

#include "platform/host.h"
#include "platform/platform.h"
#include "platform/room_service.h"

namespace Game {

using QorLib::Platform;

MainEntry::MainEntry() { Platform::Instance().Host().KeepScreenAwake(true); }

MainEntry::~MainEntry() {
    Platform::Instance().Rooms().Disconnect();
    Platform::Instance().Host().KeepScreenAwake(false);
}

}  // namespace Game
