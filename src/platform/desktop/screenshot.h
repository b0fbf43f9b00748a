#pragma once

#include <filesystem>
#include <functional>

#include "platform/draw_list.h"

namespace QorLib {

/// Fills a list with the present picture, for the pixel density that the list already names.
using Painter = std::function<void(DrawList&)>;

/// The pixels that a window of that size would show. Needs no display.
Image TakeScreenshot(Vector2Int size, const Painter& paint);

/// Raises an error when the file cannot be written.
void SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace QorLib
