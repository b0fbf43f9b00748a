#pragma once

namespace Game {

struct Seams;

/// Hands the modes and the battlefield down to the folders that cannot include them.
void Wire(Seams& seams);

}  // namespace Game
