#pragma once

#include <cstdint>
#include <optional>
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

/// Nothing unless the bytes are a whole PNG or JPEG file of a sensible size.
std::optional<Image> DecodeImage(std::string_view bytes);

/// Reads only the file's header.
std::optional<Vector2Int> MeasureImage(std::string_view bytes);

}  // namespace QorLib
