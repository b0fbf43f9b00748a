/*
 * Fills in the stores that the options leave out, and starts the clock at a fixed moment so that
 * game time does not depend on the day of the run.
 */
#include "platform/headless/headless_platform.h"

#include "platform/folder_resources.h"
#include "platform/memory_preferences.h"
#include "platform/offline_room_service.h"

namespace QorLib {
namespace {

constexpr int64_t NewYear2024UnixMs = 1'704'067'200'000;

}  // namespace

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : _clock(NewYear2024UnixMs),
      _dice(options.Seed, options.IdentitySeed),
      _resources(std::make_unique<FolderResources>(FolderResources::BesideProgram())),
      _preferences(std::move(options.Preferences)),
      _rooms(std::move(options.Rooms)) {
    _host.Language = options.Language;
    // A store from the options stays shared with its giver, so a second platform can use the same
    // one.
    if (!_preferences) _preferences = std::make_shared<MemoryPreferences>();
    if (!_rooms) _rooms = std::make_shared<OfflineRoomService>();
}

}  // namespace QorLib
