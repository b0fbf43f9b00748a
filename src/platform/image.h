#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/geometry.h"

namespace QorLib {

/// Four bytes a pixel (red, green, blue, straight alpha), top row first.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
};

/// One row of pixels like an `Image`'s.
using PixelRow = std::span<const uint8_t>;
/// Takes a picture row by row, from the top.
using RowSink = std::function<void(PixelRow)>;

void ReadRows(const Image& image, const RowSink& sink);

/// Decodes a baked PNG file (eight-bit RGBA) of that size with one row in memory at a time. False, perhaps after some
/// rows, when the file is anything else.
bool DecodeRows(std::string_view png, Vector2Int size, const RowSink& sink);

/// Nothing unless the bytes are a whole PNG or JPEG file of a sensible size.
std::optional<Image> DecodeImage(std::string_view bytes);

/// Reads only the file's header.
std::optional<Vector2Int> MeasureImage(std::string_view bytes);

}  // namespace QorLib
