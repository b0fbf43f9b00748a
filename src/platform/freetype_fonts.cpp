/*
 * Loads an outline font from memory and measures or draws its glyphs with FreeType. Both paths
 * begin at LoadOutline, which fetches the unscaled shape and makes bold or italic from it; Measure
 * then scales the numbers, while Rasterise scales the outline itself and renders it. The work is
 * done in the face's single glyph slot, which the next load overwrites, so results are copied out
 * before returning.
 */
#include "platform/freetype_fonts.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "platform/resource_store.h"

namespace QorLib {
namespace {

constexpr FT_Fixed One = 0x10000;  // In the 16.16 format of a matrix.
// Moves a point right by a fifth of its height: at y = 500 by 100, on the baseline not at all.
constexpr FT_Matrix ItalicSlant{One, One / 5, 0, One};
constexpr int EmsPerBoldStroke = 32;
constexpr float SubpixelsPerPixel = 64;

bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldAndItalic; }
bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldAndItalic; }

class FreeTypeFace final : public IFontFace {
public:
    FreeTypeFace(const std::string& path, MappedFile file) : _file(std::move(file)) {
        if (!_file) throw ResourceError("missing resource: " + path);
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
        _library.reset(library);
        const auto* bytes = reinterpret_cast<const FT_Byte*>(_file->data());
        if (FT_New_Memory_Face(library, bytes, std::ssize(*_file), 0, &_face) || !FT_IS_SCALABLE(_face)) {
            throw ResourceError("damaged resource: " + path);
        }
    }

    std::optional<GlyphMetrics> Measure(char32_t character, float size, FontStyle style) override {
        const FT_GlyphSlot glyph = LoadOutline(character, style);
        if (!glyph) return std::nullopt;
        FT_BBox box;
        // The control box takes in the curves' control points, so it can be larger than the ink.
        FT_Outline_Get_CBox(&glyph->outline, &box);
        const auto scaled = [&](FT_Pos units) { return static_cast<float>(units) * size / _face->units_per_EM; };
        return GlyphMetrics{scaled(box.xMin), scaled(box.yMin), scaled(box.xMax - box.xMin),
                            scaled(box.yMax - box.yMin), scaled(glyph->metrics.horiAdvance)};
    }

    GlyphBitmap Rasterise(char32_t character, float pixelSize, FontStyle style, float penOffset) override {
        const FT_GlyphSlot glyph = LoadOutline(character, style);
        if (!glyph) return {};
        // From font units to 1/64 pixel. At 32 pixels and 1000 units to the em this is 134218,
        // which turns 500 units into 1024 subpixels, or 16 pixels.
        const FT_Fixed scale = std::lround(pixelSize * SubpixelsPerPixel / _face->units_per_EM * One);
        const FT_Matrix toSubpixels{scale, 0, 0, scale};
        FT_Outline_Transform(&glyph->outline, &toSubpixels);
        FT_Outline_Translate(&glyph->outline, std::lround(penOffset * SubpixelsPerPixel), 0);
        if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL)) return {};

        const FT_Bitmap& source = glyph->bitmap;
        GlyphBitmap bitmap{
            glyph->bitmap_left, glyph->bitmap_top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
        for (int row = 0; row < bitmap.Height; ++row) {
            // Source rows lie `pitch` bytes apart, which may be more than the width; copying row
            // by row leaves out the padding.
            const uint8_t* first = source.buffer + std::ptrdiff_t{row} * source.pitch;
            bitmap.Coverage.insert(bitmap.Coverage.end(), first, first + bitmap.Width);
        }
        return bitmap;
    }

private:
    /// In font units, so that measuring and drawing start from the very same shape. Null when there is none.
    FT_GlyphSlot LoadOutline(char32_t character, FontStyle style) {
        // Index 0 means that the font has no glyph for the character.
        const FT_UInt index = FT_Get_Char_Index(_face, character);
        if (index == 0 || FT_Load_Glyph(_face, index, FT_LOAD_NO_SCALE)) return nullptr;
        const FT_GlyphSlot glyph = _face->glyph;
        if (IsBold(style)) {
            // With 1000 units to the em the stroke is 31, and the advance grows by as much to make
            // room for it.
            const FT_Pos stroke = _face->units_per_EM / EmsPerBoldStroke;
            FT_Outline_Embolden(&glyph->outline, stroke);
            glyph->metrics.horiAdvance += stroke;
        }
        if (IsItalic(style)) FT_Outline_Transform(&glyph->outline, &ItalicSlant);
        return glyph;
    }

    // FreeType reads from these bytes as long as the face lives. Members are destroyed in reverse
    // order, so the library, and the face with it, goes before the file.
    MappedFile _file;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr;  // Owned by the library.
};

}  // namespace

std::unique_ptr<IFontFace> FreeTypeFonts::Load(const std::string& fontName) {
    const std::string path = "Fonts/" + fontName + ".otf";
    return std::make_unique<FreeTypeFace>(path, _resources.TryMap(path));
}

}  // namespace QorLib
