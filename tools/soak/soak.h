#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/command_line.h"

/// The long runs. Each prints what it has done, and raises an error at the first thing that is wrong.
namespace Game::Soak {

struct Options {
    uint64_t Seed = 1;
    /// Campaigns, monkey bouts or kills; each run has its own default.
    std::optional<int> Count;
    /// For the processes that the runs start themselves.
    std::string RoomServer;
    std::filesystem::path DataFolder;
};

void RunCampaign(const Options& options);
void RunMonkey(const Options& options);
void RunKills(const Options& options);

/// One of several monkeys on `RoomServer`.
void RunGuest(const Options& options);
/// Buys, merges and fights on the save in `DataFolder` until it is killed.
void RunVictim(const Options& options);

inline void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace Game::Soak
