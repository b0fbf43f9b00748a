#pragma once

#include <map>
#include <string_view>

#include "display/glyph_cache.h"
#include "display/qor_font_label.h"

namespace Game {

/// Lays texts out in points, the same in every window, and draws them at the density of the one that shows them.
class QorDynamicFont {
public:
    explicit QorDynamicFont(const std::string& fontName);

    TextLayout LayOut(std::string_view text, int size, FontStyle style, Vector2 anchor);
    /// `shift` moves the text by at least a pixel along each axis on which it is not zero.
    void Draw(DrawList& list, const TextLayout& layout, const Transform& toStage, Color tint, Vector2 shift);

private:
    /// A character that the font lacks measures as a space.
    const GlyphMetrics& Measure(char32_t character, int size, FontStyle style);
    /// Answers the line's left and right edges.
    std::pair<float, float> AddLine(TextLayout& layout, std::string_view line, float baseline, float anchorX);

    std::unique_ptr<IFontFace> _face;
    std::map<std::tuple<char32_t, int, FontStyle>, GlyphMetrics> _metrics;
    GlyphCache _glyphs;
};

}  // namespace Game
