#pragma once

#include "platform/draw_list.h"

namespace QorLib {

/// How much of a picture the driver is given.
struct TextureDetail {
    Vector2Int Size;
    /// The number of halved copies, from which whatever is drawn small reads.
    int Halvings = 0;

    /// Good for any surface.
    static TextureDetail Full(const Texture& texture);
    /// Just enough for a surface of that density. Atlases are baked for a large screen.
    static TextureDetail Lean(const Texture& texture, float pixelsPerPoint);

    friend bool operator==(const TextureDetail&, const TextureDetail&) = default;
};

/// Fills OpenGL's bound texture. The picture passes through in strips, and is never in memory as a whole.
void FillBoundTexture(const Texture& texture, TextureDetail detail);

}  // namespace QorLib
