#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "rasterizer.h"
#include "studio.h"

namespace Baker {

/// A rendered picture: a single frame, the frames of a clip, or the pieces that it was cut into.
struct Picture {
    std::string name;
    double density;
    std::vector<Raster> frames;
};

/// Renders every picture of a drawing, or of all the drawings in a folder. `zoom` multiplies their density.
std::vector<Picture> RenderDrawings(const std::filesystem::path& source, Studio& studio, double zoom = 1);

/// Renders a plain SVG sheet in one go and cuts it up afterwards, so that neighbouring tiles join exactly.
Picture RenderTileSheet(const std::filesystem::path& file, double zoom = 1);

}  // namespace Baker
