#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Baker {

struct Pixel {
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels with straight alpha, the top row first.
class Bitmap {
public:
    Bitmap(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
    Pixel At(int x, int y) const { return _pixels[y * _width + x]; }

    bool IsEmpty() const;
    /// The drawn part with a clear pixel around it where there is room, which keeps its edges soft when it is turned.
    PixelRect DrawnPart() const;
    /// Where the rectangle reaches outside, the edge pixels are repeated.
    Bitmap Cut(PixelRect part) const;
    void Put(const Bitmap& other, int left, int top);
    /// Gives clear pixels the colour of their drawn neighbours, so that filtering pulls in no dark fringe.
    void BleedColors();
    std::string EncodePng() const;

    bool operator==(const Bitmap&) const = default;

private:
    int _width, _height;
    std::vector<Pixel> _pixels;
};

}  // namespace Baker
