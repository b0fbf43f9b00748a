/*
 * Paints a draw list in an off-screen window to get its pixels, and writes images as PNG files.
 */
#include "platform/desktop/screenshot.h"

#include <fstream>

#include <stb_image_write.h>

#include "platform/desktop/window.h"

namespace QorLib {

Image TakeScreenshot(Vector2Int size, const Painter& paint) {
    Window window(Window::Kind::OffScreen, size);
    DrawList list;
    list.PixelsPerPoint = window.GetViewport().PixelsPerPoint();
    paint(list);
    return window.Capture(list);
}

void SavePng(const Image& image, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* context, void* bytes, int count) {
        static_cast<std::ofstream*>(context)->write(static_cast<const char*>(bytes), count);
    };
    const bool isEncoded = stbi_write_png_to_func(write, &stream, image.Width, image.Height, 4, image.Pixels.data(), 0);
    // The stream buffers its output, so a full disk may show only at the flush; isEncoded does not
    // tell.
    if (!isEncoded || !stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace QorLib
