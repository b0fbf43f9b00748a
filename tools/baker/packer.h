#pragma once

#include <vector>

#include "bitmap.h"

namespace Baker {

struct Page {
    Bitmap bitmap;
    /// Where each of the packed bitmaps lies, in their order.
    std::vector<PixelRect> places;
};

/// Lays the bitmaps out on one small page, each inside a border of its own edge pixels.
Page Pack(const std::vector<Bitmap>& bitmaps);

}  // namespace Baker
