#include <csignal>
#include <cstdio>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "rooms/room_server.h"

namespace {

constexpr const char* DefaultAddress = RAMVEL_ROOM_SERVER;

std::atomic<bool> shouldStop = false;

int Fail(std::string_view why) {
    fmt::print(stderr, "ramvel-room-server: {}\n", why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string_view listenOn = DefaultAddress;
    if (arguments.size() == 2 && arguments[0] == "--listen") {
        listenOn = arguments[1];
    } else if (arguments.size() == 1 && arguments[0] == "--help") {
        fmt::print("Usage: ramvel-room-server [--listen HOST:PORT]\nThe default is {}; port 0 takes any free port.\n",
                   DefaultAddress);
        return 0;
    } else if (!arguments.empty()) {
        return Fail(fmt::format("cannot make sense of '{}' (see --help)", arguments[0]));
    }
    const auto address = Rooms::Address::Parse(listenOn);
    if (!address) return Fail(fmt::format("'{}' is not HOST:PORT", listenOn));

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { shouldStop = true; });
    Rooms::RoomServer server(*address);
    fmt::print("listening on {}\n", server.ListeningOn().ToString());
    std::fflush(stdout);
    server.Run(shouldStop);
    return 0;
} catch (const std::exception& error) {
    return Fail(error.what());
}
