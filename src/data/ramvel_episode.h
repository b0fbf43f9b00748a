#pragma once

namespace Game {

/// The episodes of the castle defence. The numbers are saved.
enum class RamvelEpisode { None = -1, Tutorial, AdvanceValley };

}  // namespace Game
