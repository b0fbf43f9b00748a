/*
 * Draws each glyph once and keeps it on a shared page for later use. Find looks a glyph up by
 * character, size, style and pen offset; on a miss, Pack copies its coverage into a cell that
 * Reserve hands out. Cells fill a page from left to right in rows, and OpenPage starts another
 * when no room is left.
 */
#include "display/glyph_cache.h"

#include <algorithm>
#include <utility>

namespace Game {
namespace {

/// Empty texels around each glyph, so that filtering fades its edges and picks up nothing of its neighbours.
constexpr int Margin = 1;

Image WhiteWithAlpha(int size, const std::vector<uint8_t>& coverage) {
    Image image{size, size, std::vector<uint8_t>(coverage.size() * 4, 255)};
    // The fourth byte of each pixel is its alpha: coverage 5 goes to byte 23.
    for (size_t i = 0; i < coverage.size(); ++i) image.Pixels[i * 4 + 3] = coverage[i];
    return image;
}

}  // namespace

const AtlasElement& GlyphCache::Find(char32_t character, float pixelSize, FontStyle style, float penOffset) {
    const std::tuple key{character, pixelSize, style, penOffset};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    // Pack comes before the insertion because it may open a page and clear the map. Blank glyphs
    // are stored too, so they are not rasterised again.
    AtlasElement glyph = Pack(_face.Rasterise(character, pixelSize, style, penOffset));
    return _glyphs.emplace(key, std::move(glyph)).first->second;
}

AtlasElement GlyphCache::Pack(const GlyphBitmap& bitmap) {
    if (bitmap.Coverage.empty()) return {};
    const Vector2Int cell{bitmap.Width + 2 * Margin, bitmap.Height + 2 * Margin};
    const Vector2Int corner = Reserve(cell);
    // Read only after Reserve, which may have replaced the page with one of another size.
    const ptrdiff_t pageSize = _page->Size.x;
    for (ptrdiff_t row = 0; row < bitmap.Height; ++row) {
        std::copy_n(bitmap.Coverage.begin() + row * bitmap.Width, bitmap.Width,
                    _coverage->begin() + (corner.y + Margin + row) * pageSize + corner.x + Margin);
    }
    ++_page->Revision;

    const Vector2 size = cell.ToVector2();
    // A bitmap 10 by 12 with Left 1 and Top 9 takes a cell of 12 by 14, whose top left is (0, 10)
    // and whose bottom is at -4.
    const Vector2 topLeft = Vector2Int{bitmap.Left - Margin, bitmap.Top + Margin}.ToVector2();
    return {.Source = _page,
            .Size = size,
            .Drawn = {topLeft.x, topLeft.y - size.y, size.x, size.y},
            .UvTopLeft = corner.ToVector2() / static_cast<float>(pageSize),
            .UvBottomRight = (corner + cell).ToVector2() / static_cast<float>(pageSize)};
}

Vector2Int GlyphCache::Reserve(Vector2Int size) {
    const int pageSize = _page ? _page->Size.x : 0;
    // On a page of 512, a cell 12 wide at x 505 would end at 517, so it starts a new row below the
    // tallest cell of this one.
    if (_cursor.x + size.x > pageSize) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    // Without a page the size is 0, so the first glyph opens one. A glyph larger than PageSize
    // gets a page of its own size.
    if (size.x > pageSize || _cursor.y + size.y > pageSize) OpenPage(std::max({PageSize, size.x, size.y}));
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, {_cursor.x + size.x, _cursor.y});
}

void GlyphCache::OpenPage(int size) {
    if (_pageCount == MaxPages) {
        _glyphs.clear();
        _pageCount = 0;
    }
    ++_pageCount;
    _coverage = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(size) * size);
    _page = std::make_shared<Texture>(Texture{
        .Size = {size, size},
        .Load = [size, coverage = _coverage](const RowSink& sink) { ReadRows(WhiteWithAlpha(size, *coverage), sink); },
        .IsPixelExact = true,
    });
    _cursor = {};
    _rowHeight = 0;
}

}  // namespace Game
