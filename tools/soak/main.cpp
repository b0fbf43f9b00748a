/*
 * Chooses a run by the first argument, fills one Options record from the rest and passes it on.
 * The setters write into that record by reference, so parsing has to end before the run begins.
 * Runs report failure by throwing, and main turns that into a message and a failing exit status,
 * which RunMonkey checks in its guests.
 */
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>

#include "soak/soak.h"

namespace Game::Soak {
namespace {

void Run(std::span<char*> arguments) {
    const std::map<std::string, void (*)(const Options&)> runs = {
        {"campaign", RunCampaign}, {"monkey", RunMonkey}, {"kill", RunKills},
        {"guest", RunGuest},       {"victim", RunVictim},
    };
    // Without an argument the name is empty, which matches no run and ends in the message below.
    const auto run = runs.find(arguments.size() > 1 ? arguments[1] : "");
    Require(run != runs.end(), "say campaign, monkey or kill, and then --help for the options");

    Options options;
    const std::vector<Option> known = {
        {"--seed", "N", "the first seed", [&](auto& value) { options.Seed = ParseNumber<uint64_t>(value); }},
        {"--count", "N", "how many campaigns, bouts or kills",
         [&](auto& value) { options.Count = ParseNumber<int>(value); }},
        {"--room-server", "HOST:PORT", "where a guest plays", [&](auto& value) { options.RoomServer = value; }},
        {"--data-dir", "DIR", "a victim's save", [&](auto& value) { options.DataFolder = value; }},
    };
    // The run's name takes the program name's place at the front.
    if (ParseCommandLine("ramvel-soak " + run->first, arguments.subspan(1), known)) run->second(options);
}

}  // namespace
}  // namespace Game::Soak

int main(int count, char** arguments) {
    // A line must be out before the next step, which may be the process's last.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    try {
        Game::Soak::Run(std::span(arguments, count));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "ramvel-soak: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
