#pragma once

namespace Game {

/// The sides of the castle defence; the numbers are the pilots' team ids. Where tanks are chosen by side, `Unknown`
/// stands for both.
enum class RamvelTeamId { Unknown = -1, Mine, Enemy };

}  // namespace Game
