#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "picture.h"

namespace Baker {

/// How a picture's frames are named in an atlas.
enum class Naming {
    Plain,  ///< cover
    Clip,   ///< blast0000, blast0001
    Tiles,  ///< meadow-0, meadow-1
};

/// Trims and packs the pictures' frames, equal ones once, and writes `<stem>.png` and `<stem>.json`.
void WriteAtlas(const std::filesystem::path& stem, const std::vector<Picture>& pictures, Naming naming);

}  // namespace Baker
