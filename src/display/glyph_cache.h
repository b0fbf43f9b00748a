#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "data/game_namespace.h"
#include "platform/font_rasteriser.h"
#include "scene/atlas.h"

namespace Game {

/// The glyphs of one font that have been drawn, packed in rows onto small textures so that a new one costs little to
/// upload. When too many textures have filled up it starts afresh; a draw list keeps those that it still uses.
class GlyphCache {
public:
    static constexpr int PageSize = 512;
    static constexpr int MaxPages = 12;

    explicit GlyphCache(IFontFace& face) : _face(face) {}

    /// Measured in pixels from the corner of the pixel that the pen is `penOffset` into, and without a texture when
    /// there is nothing to see. Good until the next call.
    const AtlasElement& Find(char32_t character, float pixelSize, FontStyle style, float penOffset);

private:
    AtlasElement Pack(const GlyphBitmap& bitmap);
    Vector2Int Reserve(Vector2Int size);
    void OpenPage(int size);

    IFontFace& _face;
    std::map<std::tuple<char32_t, float, FontStyle, float>, AtlasElement> _glyphs;
    int _pageCount = 0;

    // The page that is being filled.
    std::shared_ptr<Texture> _page;
    std::shared_ptr<std::vector<uint8_t>> _coverage;
    Vector2Int _cursor;
    int _rowHeight = 0;
};

}  // namespace Game
