#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QorLib {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// A glyph's box and advance, in the unit of the size that was asked for. The origin is the pen on the baseline, y up.
struct GlyphMetrics {
    float MinX = 0;
    float MinY = 0;
    float Width = 0;
    float Height = 0;
    float Advance = 0;
};

struct GlyphBitmap {
    int Left = 0;  ///< From the pen to the first column.
    int Top = 0;   ///< From the baseline up to the top edge.
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Coverage;  ///< One byte a pixel, top row first.
};

class IFontFace {
public:
    virtual ~IFontFace() = default;

    /// Unhinted, so a text measures the same in every window. Nothing when the font lacks the character.
    virtual std::optional<GlyphMetrics> Measure(char32_t character, float size, FontStyle style) = 0;
    /// With the pen `penOffset` (0 to 1) into its pixel. Empty when the font lacks the character.
    virtual GlyphBitmap Rasterise(char32_t character, float pixelSize, FontStyle style, float penOffset) = 0;
};

class IFontRasteriser {
public:
    virtual ~IFontRasteriser() = default;

    /// Raises an error that names the font when it is missing or damaged.
    virtual std::unique_ptr<IFontFace> Load(const std::string& fontName) = 0;
};

}  // namespace QorLib
