/*
 * Renders SVG text through librsvg and cairo into a bitmap with straight alpha. Rasterize parses
 * the text, takes the size from the viewBox, draws onto a canvas of its own and converts that
 * pixel by pixel. Failures of the library pass through Fail, which turns them into exceptions,
 * while Owned releases the C objects on each way out.
 */
#include "rasterizer.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace Baker {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

[[noreturn]] void Fail(GError* error) {
    // The exception copies the message before the error is freed. A null error gets the general
    // text instead.
    const Owned<GError> owned(error, g_error_free);
    throw std::runtime_error(error ? error->message : "cannot be rendered");
}

RsvgRectangle ViewBox(RsvgHandle* handle) {
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) throw std::runtime_error("needs a viewBox");
    return viewBox;
}

Pixel Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Cairo stores colours multiplied by alpha. Adding half of alpha rounds to the nearest
        // value: a channel of 64 at alpha 128 becomes (16320 + 64) / 128 = 128.
        return static_cast<uint8_t>(((argb >> shift & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Raster Rasterize(const std::string& svg, double density) {
    GError* error = nullptr;
    const Owned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        [](RsvgHandle* ended) { g_object_unref(ended); });
    if (!handle) Fail(error);

    const RsvgRectangle box = ViewBox(handle.get());
    const int width = static_cast<int>(std::ceil(box.width * density));
    const int height = static_cast<int>(std::ceil(box.height * density));
    std::vector<uint32_t> canvas(static_cast<size_t>(width) * height);
    // Cairo draws straight into the canvas, which is declared first so that it outlives the
    // surface.
    const Owned<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(canvas.data()), CAIRO_FORMAT_ARGB32, width,
                                            height, width * 4),
        cairo_surface_destroy);
    const Owned<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
    // Stretches the drawing to the rounded-up size, so no edge pixel is partly covered: 5 points
    // at density 1.5 need 7.5 pixels, get 8, and are scaled by 1.6.
    cairo_scale(cairo.get(), width / box.width, height / box.height);
    const RsvgRectangle viewport{0, 0, box.width, box.height};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) Fail(error);
    cairo_surface_flush(surface.get());

    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = Unpremultiply(canvas[y * width + x]);
    }
    return {box.width, box.height, std::move(bitmap)};
}

}  // namespace Baker
