#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/color.h"
#include "core/geometry.h"
#include "platform/image.h"

namespace QorLib {

/// The stage is this many points whatever the window's size.
inline constexpr Vector2 StageSize{720, 1280};

/// A picture that a renderer can draw from. Its pixels are fetched when a renderer needs them, so a run that never
/// draws never decodes.
struct Texture {
    Vector2Int Size;
    std::function<void(const RowSink&)> Load;
    /// The pixels to a point that it was baked with; 0 for a picture made at run time.
    float Density = 0;
    /// Raise it when `Load` would give other pixels.
    int Revision = 0;
    /// Drawn texel for pixel, as glyphs are, and so never reduced.
    bool IsPixelExact = false;
};

struct Vertex {
    Vector2 Position;  ///< In stage points.
    Vector2 Uv;        ///< (0, 0) is the texture's top-left corner.
    Color Tint;        ///< Multiplies the texel.

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// Corners in the order top-left, bottom-left, bottom-right, top-right.
using Quad = std::array<Vertex, 4>;

/// One frame's picture: quads from back to front, in runs that share a texture.
struct DrawList {
    struct Batch {
        std::shared_ptr<Texture> Source;
        int Revision = 0;
        int QuadCount = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    std::vector<Quad> Quads;
    std::vector<Batch> Batches;
    /// What later pictures may draw from. A renderer gets these ready beforehand, so that a battle does not wait.
    std::vector<std::shared_ptr<Texture>> Reserve;
    /// Of the surface that will show it; text is rasterised to match.
    float PixelsPerPoint = 1;

    /// Leaves out a quad that lies wholly off the stage.
    void Add(const std::shared_ptr<Texture>& texture, const Quad& quad);
    void Clear();

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace QorLib
