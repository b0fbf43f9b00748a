#pragma once

#include <string>

#include "bitmap.h"

namespace Baker {

/// A bitmap and the size in points that it covers.
struct Raster {
    double width, height;
    Bitmap bitmap;
};

/// Renders plain SVG at `density` pixels a point. Its size is that of its `viewBox`.
Raster Rasterize(const std::string& svg, double density);

}  // namespace Baker
