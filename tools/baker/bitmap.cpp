/*
 * Holds the pixel work behind the atlases: finding the drawn part of a bitmap, cutting, pasting,
 * bleeding colours and encoding. All of it works on one row-by-row array of pixels. A pixel counts
 * as drawn as soon as its alpha is not zero.
 */
#include "bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace Baker {

bool Bitmap::IsEmpty() const { return std::ranges::none_of(_pixels, &Pixel::alpha); }

PixelRect Bitmap::DrawnPart() const {
    // Without drawn pixels the bounds below would stay inverted, so a single clear pixel stands
    // for the bitmap.
    if (IsEmpty()) return {0, 0, 1, 1};
    // Right and bottom lie one past the last drawn pixel. In a 10 by 10 bitmap with only (0, 4)
    // drawn, the result is x 0, y 3, width 2, height 3, since there is no room for a margin on the
    // left.
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).alpha == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, _width) - left, std::min(bottom + 1, _height) - top};
}

Bitmap Bitmap::Cut(PixelRect part) const {
    Bitmap cut(part.width, part.height);
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            cut.At(x, y) = At(std::clamp(part.x + x, 0, _width - 1), std::clamp(part.y + y, 0, _height - 1));
        }
    }
    return cut;
}

// Overwrites, alpha included, without blending. The other bitmap must fit, as nothing is clipped
// here.
void Bitmap::Put(const Bitmap& other, int left, int top) {
    for (int y = 0; y < other._height; ++y) {
        std::copy_n(other._pixels.begin() + y * other._width, other._width, &At(left, top + y));
    }
}

void Bitmap::BleedColors() {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).alpha != 0) continue;
            // Only neighbours with some alpha can win, and bled pixels keep alpha 0, so colours
            // written earlier in this pass never spread further. With no drawn neighbour the pixel
            // turns to clear black.
            Pixel strongest;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, _height - 1); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, _width - 1); ++nearX) {
                    if (At(nearX, nearY).alpha > strongest.alpha) strongest = At(nearX, nearY);
                }
            }
            At(x, y) = {strongest.red, strongest.green, strongest.blue, 0};
        }
    }
}

std::string Bitmap::EncodePng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = _width;
    image.height = _height;
    image.format = PNG_FORMAT_RGBA;
    // This is an upper bound. The call below sets the size really used, and the string is cut to
    // it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, _pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}

}  // namespace Baker
