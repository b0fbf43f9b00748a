/*
 * Starts a room server from the command line: options become a listening address and a connection
 * limit per address, and the server runs on them until SIGINT or SIGTERM sets a shared flag. Bad
 * arguments and exceptions leave by one path, which prints the reason to stderr and returns 1.
 */
#include <charconv>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "rooms/room_server.h"

namespace {

constexpr const char* DefaultAddress = RAMVEL_ROOM_SERVER;

// A signal handler can capture nothing, so the flag it sets lives out here, and `Run` is handed
// the same one.
std::atomic<bool> shouldStop = false;

int Fail(std::string_view why) {
    fmt::print(stderr, "ramvel-room-server: {}\n", why);
    return 1;
}

void PrintHelp() {
    fmt::print(
        "Usage: ramvel-room-server [--listen HOST:PORT] [--peers-per-address N]\n"
        "  --listen HOST:PORT       where to serve; the default is {}, and port 0 takes any free port\n"
        "  --peers-per-address N    connections that one address may hold at once; the default is {}\n",
        DefaultAddress, Rooms::RoomServer::DefaultPeersPerAddress);
}

// `from_chars` skips no blanks and takes no sign for an unsigned type, and the check of `end`
// refuses trailing text. So "12" gives 12, while "12x", "-1", "0" and a number too large for
// `size_t` give null.
std::optional<size_t> ParseCount(std::string_view text) {
    size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count == 0) return std::nullopt;
    return count;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string_view listenOn = DefaultAddress;
    size_t peersPerAddress = Rooms::RoomServer::DefaultPeersPerAddress;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option == "--help") {
            PrintHelp();
            return 0;
        }
        if (i + 1 == arguments.size() || (option != "--listen" && option != "--peers-per-address")) {
            return Fail(fmt::format("cannot make sense of '{}' (see --help)", option));
        }
        // Steps over the value, so that the loop's own increment lands on the next option.
        const std::string_view value = arguments[++i];
        if (option == "--listen") {
            listenOn = value;
        } else if (const auto count = ParseCount(value)) {
            peersPerAddress = *count;
        } else {
            return Fail(fmt::format("'{}' is not a count of one or more", value));
        }
    }
    const auto address = Rooms::Address::Parse(listenOn);
    if (!address) return Fail(fmt::format("'{}' is not HOST:PORT", listenOn));

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { shouldStop = true; });
    Rooms::RoomServer server(*address, peersPerAddress);
    fmt::print("listening on {}\n", server.ListeningOn().ToString());
    // Stdout is usually block-buffered when it goes to a pipe, so without this the line could stay
    // unseen for as long as the server runs.
    std::fflush(stdout);
    server.Run(shouldStop);
    return 0;
} catch (const std::exception& error) {
    return Fail(error.what());
}
