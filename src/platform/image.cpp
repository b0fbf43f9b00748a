/*
 * Turns PNG and JPEG bytes into four-byte pixels, either as a whole image through stb_image or row
 * by row through libpng. Both decoders call `MeasureImage` first, so its checks of signature and
 * size come before any pixel is decoded. In the row path a libpng error becomes a `PngError`,
 * which ends in a false result.
 */
#include "platform/image.h"

#include <memory>

#include <png.h>
#include <stb_image.h>

namespace QorLib {
namespace {

// Keeps the arithmetic on pixels within an int: the largest image takes 8192 * 8192 * 4 =
// 268435456 bytes.
constexpr int MaxSide = 8192;

const stbi_uc* Data(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

struct PngError {};

/// Raises `PngError` wherever the file makes no sense.
class PngReader {
public:
    // libpng keeps the address of `_unread`, so a copied reader would go on reading from the first
    // one's view. The file's bytes are not copied and must outlive the reader.
    explicit PngReader(std::string_view file) : _unread(file) { png_set_read_fn(Png, &_unread, Feed); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&Png, &Info, nullptr); }

    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop Info = png_create_info_struct(Png);

private:
    // libpng requires that its error handler does not return, hence the throw.
    static void Fail(png_structp, const char*) { throw PngError(); }
    static void Ignore(png_structp, const char*) {}
    static void Feed(png_structp png, png_bytep bytes, size_t count) {
        auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (unread.copy(reinterpret_cast<char*>(bytes), count) < count) throw PngError();
        unread.remove_prefix(count);
    }

    std::string_view _unread;
};

}  // namespace

void ReadRows(const Image& image, const RowSink& sink) {
    const size_t rowBytes = image.Width * size_t{4};
    for (int y = 0; y < image.Height; ++y) sink(PixelRow(image.Pixels).subspan(y * rowBytes, rowBytes));
}

bool DecodeRows(std::string_view png, Vector2Int size, const RowSink& sink) {
    if (MeasureImage(png) != size) return false;
    try {
        PngReader reader(png);
        png_read_info(reader.Png, reader.Info);
        std::vector<uint8_t> row(size.x * size_t{4});
        // No libpng conversions are set up, so the file must already have the layout of a
        // `PixelRow`. The row length rules out sixteen-bit channels, which need eight bytes a
        // pixel, and an interlaced file would not give finished rows in one pass.
        const bool isAsBaked = png_get_color_type(reader.Png, reader.Info) == PNG_COLOR_TYPE_RGBA &&
                               png_get_rowbytes(reader.Png, reader.Info) == row.size() &&
                               png_get_interlace_type(reader.Png, reader.Info) == PNG_INTERLACE_NONE;
        if (!isAsBaked) return false;
        for (int y = 0; y < size.y; ++y) {
            png_read_row(reader.Png, row.data(), nullptr);
            sink(row);
        }
        return true;
    } catch (const PngError&) {
        return false;
    }
}

std::optional<Vector2Int> MeasureImage(std::string_view bytes) {
    // stb_image knows more formats than these two, so the others are turned away by their first
    // bytes.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
    Vector2Int size;
    if (!stbi_info_from_memory(Data(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) return {};
    if (size.x > MaxSide || size.y > MaxSide) return std::nullopt;
    return size;
}

std::optional<Image> DecodeImage(std::string_view bytes) {
    if (!MeasureImage(bytes)) return std::nullopt;
    Image image;
    // The last argument makes stb_image give four channels whatever the file holds, which the
    // length computed below relies on.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(Data(bytes), static_cast<int>(bytes.size()), &image.Width, &image.Height, nullptr, 4),
        stbi_image_free);
    if (!pixels) return std::nullopt;
    image.Pixels.assign(pixels.get(), pixels.get() + image.Width * image.Height * 4);
    return image;
}

}  // namespace QorLib
