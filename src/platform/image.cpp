#include "platform/image.h"

#include <memory>

#include <stb_image.h>

namespace QorLib {
namespace {

constexpr int MaxSide = 8192;

const stbi_uc* Data(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

}  // namespace

std::optional<Vector2Int> MeasureImage(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
    Vector2Int size;
    if (!stbi_info_from_memory(Data(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) return {};
    if (size.x > MaxSide || size.y > MaxSide) return std::nullopt;
    return size;
}

std::optional<Image> DecodeImage(std::string_view bytes) {
    if (!MeasureImage(bytes)) return std::nullopt;
    Image image;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(Data(bytes), static_cast<int>(bytes.size()), &image.Width, &image.Height, nullptr, 4),
        stbi_image_free);
    if (!pixels) return std::nullopt;
    image.Pixels.assign(pixels.get(), pixels.get() + image.Width * image.Height * 4);
    return image;
}

}  // namespace QorLib
