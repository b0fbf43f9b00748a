#include <csignal>
#include <cstdlib>

#include <fmt/core.h>

#include "app/command_line.h"
#include "app/deployment.h"
#include "app/main_entry.h"
#include "platform/desktop/desktop_platform.h"
#include "rooms/room_client.h"
#include "scene/stage.h"

namespace Game {
namespace {

using namespace QorLib;

/// Nothing when the command line only asked for help or the version.
std::optional<DesktopOptions> ReadOptions(std::span<char*> arguments) {
    DesktopOptions options;
    options.Host = {Deployment::Version, Deployment::GameInfoUrl, Deployment::StorePageUrl};
    options.ProbeHosts.assign(Deployment::ProbeHosts.begin(), Deployment::ProbeHosts.end());
    std::optional<Rooms::Address> roomServer;

    const std::vector<Option> known = {
        {"--data-dir", "DIR", "keep the saved game here, not in $XDG_DATA_HOME/ramvel",
         [&](auto& value) { options.DataFolder = value; }},
        {"--size", "WxH", "open the window at this size", [&](auto& value) { options.WindowSize = ParseSize(value); }},
        {"--info-url", "URL", "fetch the news and the latest version from here",
         [&](auto& value) { options.Host.GameInfoUrl = ParseWebAddress(value); }},
        {"--probe-host", "HOST:PORT", "count as online when this host accepts a connection",
         [&](auto& value) {
             ParseAddress(value);
             options.ProbeHosts = {value};
         }},
        {"--room-server", "HOST:PORT", "meet other players on this server",
         [&](auto& value) { roomServer = ParseAddress(value); }},
    };
    if (!ParseCommandLine("ramvel", arguments, known)) return std::nullopt;

    if (options.DataFolder.empty()) options.DataFolder = DefaultDataFolder();
    options.Rooms = Rooms::MakeRoomClient(roomServer ? *roomServer : ParseAddress(Deployment::RoomServer));
    return options;
}

/// False when the game could not go on; the engine has said why.
bool Play(DesktopOptions options) {
    DesktopPlatform platform(std::move(options));
    MainEntry game;
    const auto step = [&] {
        game.Step();
        return !game.GetEngine().LacksResource();
    };
    platform.Run(step, [](DrawList& list) { Stage::Instance().Render(list); });
    return !game.GetEngine().LacksResource();
}

}  // namespace
}  // namespace Game

int main(int count, char** arguments) {
    std::signal(SIGPIPE, SIG_IGN);  // A peer that hangs up is no reason to end.
    try {
        auto options = Game::ReadOptions(std::span(arguments, count));
        return !options || Game::Play(std::move(*options)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ramvel: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
