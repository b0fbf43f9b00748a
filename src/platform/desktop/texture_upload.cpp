#include "platform/desktop/texture_upload.h"

#include <algorithm>
#include <utility>

#include <GL/gl.h>

#include "platform/desktop/row_reducer.h"

namespace QorLib {
namespace {

// Reducing further than the padding between elements allows would blend each with its neighbours.
constexpr int MaxHalvings = 2;
// Leans toward the sharper of two copies.
constexpr float SharpnessBias = -0.3f;
/// In pixels. Any wider, and the picture turns soft.
constexpr float WidestTexel = 1.15f;
/// In pixels. Pictures up to this cost little, and they are the ones that get stretched: frames, icons, gradients.
constexpr int SmallPicture = 200'000;
constexpr int RowsPerStrip = 64;

Vector2Int Scaled(Vector2Int size, int numerator, int denominator) {
    return {std::max(size.x * numerator / denominator, 1), std::max(size.y * numerator / denominator, 1)};
}

/// Filtering then gives a transparent texel no weight, so its colour cannot leave a dark fringe.
void MultiplyByAlpha(std::span<uint8_t> row) {
    uint8_t* const end = row.data() + row.size();
    for (uint8_t* pixel = row.data(); pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

/// Makes room for the copies from `level` to `lastLevel`, and takes the rows of the first of them.
RowSink OpenLevels(Vector2Int size, GLint level, GLint lastLevel) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const Vector2Int half = Scaled(size, 1, 2);
    RowSink smaller;
    if (level < lastLevel && half != size) smaller = RowReducer(size, half, OpenLevels(half, level + 1, lastLevel));

    return [=, strip = std::vector<uint8_t>(), top = 0, rows = 0](PixelRow row) mutable {
        if (smaller) smaller(row);
        strip.insert(strip.end(), row.begin(), row.end());
        if (++rows < std::min(RowsPerStrip, size.y - top)) return;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
        top += std::exchange(rows, 0);
        strip.clear();
    };
}

}  // namespace

TextureDetail TextureDetail::Full(const Texture& texture) {
    return {texture.Size, texture.IsPixelExact ? 0 : MaxHalvings};
}

TextureDetail TextureDetail::Lean(const Texture& texture, float pixelsPerPoint) {
    if (texture.Density == 0 || texture.Size.x * texture.Size.y <= SmallPicture) return Full(texture);
    // Few steps: elements stay clear of their neighbours at each, and a resize seldom calls for a new upload.
    const float needed = pixelsPerPoint / WidestTexel / texture.Density;
    for (const auto& [part, whole] : {std::pair{1, 4}, {1, 2}, {2, 3}}) {
        if (needed * static_cast<float>(whole) <= static_cast<float>(part)) return {Scaled(texture.Size, part, whole)};
    }
    return {texture.Size};
}

void FillBoundTexture(const Texture& texture, TextureDetail detail) {
    const auto [size, halvings] = detail;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, halvings > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, SharpnessBias);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, halvings);

    RowSink upload = OpenLevels(size, 0, halvings);
    if (size != texture.Size) upload = RowReducer(texture.Size, size, std::move(upload));
    std::vector<uint8_t> copy;
    texture.Load([&](PixelRow row) {
        copy.assign(row.begin(), row.end());
        MultiplyByAlpha(copy);
        upload(copy);
    });
}

}  // namespace QorLib
