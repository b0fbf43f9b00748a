#pragma once

#include <string>
#include <vector>

namespace Game {

/// A small map of 80-point tiles as rows of letters, the top row first.
///
///     .  ground      #  iron wall     ~  water (flown over)     1 2  ground of that height     space  a hole
///     b s H V  bricks      W  castle wall
///     S R m D P g  player start, enemy start, enemy goal, defence, weapon and garage tiles
using MapSketch = std::vector<std::string>;

/// The map file. It names one tile set, "sketch", which borrows the city's pictures.
std::string SketchToTmx(const MapSketch& rows);
std::string SketchTileSet();

}  // namespace Game
