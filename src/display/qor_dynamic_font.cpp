#include "display/qor_dynamic_font.h"

#include <algorithm>
#include <limits>

#include "display/utf8.h"
#include "platform/platform.h"

namespace Game {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

/// From the top of a line down to its baseline.
float BaselineShift(int size) { return std::trunc(static_cast<float>(size) * 0.8203215f) + 0.1796785f; }

/// A label that grows or turns borrows glyphs from a few sizes, the next larger of steps of half an octave, so that an
/// animation does not rasterise the text anew in every frame.
float Magnification(const Transform& toStage) {
    constexpr float Slack = 0.01f;
    const float scale = std::clamp(std::max(toStage.XAxis.Length(), toStage.YAxis.Length()), 0.5f, 4.0f);
    return std::exp2(std::ceil(2 * std::log2(scale) - Slack) / 2);
}

Vector2 Rounded(Vector2 pixels) { return {std::floor(pixels.x + 0.5f), std::floor(pixels.y + 0.5f)}; }

/// Half a pixel too much or too little between two small letters shows, so those are set to a quarter of one. Each
/// such place costs a glyph of its own.
float PenPlacesPerPixel(float pixelSize) { return pixelSize < 40 ? 4 : 1; }

float AtLeastOnePixel(float pixels) {
    return pixels == 0 ? 0 : std::copysign(std::max(std::round(std::abs(pixels)), 1.0f), pixels);
}

/// The pixel corner nearest to a point of the stage.
Vector2 SnapToPixel(Vector2 point, float pixelsPerPoint) {
    const Vector2 topLeft{-StageSize.x / 2, StageSize.y / 2};
    return Rounded((point - topLeft) * pixelsPerPoint) / pixelsPerPoint + topLeft;
}

}  // namespace

QorDynamicFont::QorDynamicFont(const std::string& fontName)
    : _face(Platform::Instance().Fonts().Load(fontName)), _glyphs(*_face) {}

const GlyphMetrics& QorDynamicFont::Measure(char32_t character, int size, FontStyle style) {
    const auto [entry, isNew] = _metrics.try_emplace({character, size, style});
    if (isNew) {
        auto metrics = _face->Measure(character, static_cast<float>(size), style);
        if (!metrics) metrics = _face->Measure(U' ', static_cast<float>(size), style);
        entry->second = metrics.value_or(GlyphMetrics{});
    }
    return entry->second;
}

TextLayout QorDynamicFont::LayOut(std::string_view text, int size, FontStyle style, Vector2 anchor) {
    TextLayout layout{.Size = size, .Style = style};
    const auto lineStep = static_cast<float>(size);

    // Empty lines above and below the text take no room.
    text.remove_prefix(std::min(text.find_first_not_of('\n'), text.size()));
    text = text.substr(0, text.find_last_not_of('\n') + 1);
    if (text.empty()) {
        layout.Bounds = {0, lineStep * anchor.y, 0, -lineStep};
        return layout;
    }

    const auto lines = Utf8::Split(text, '\n');
    const float height = lineStep * static_cast<float>(lines.size());
    float baseline = height * (1 - anchor.y) - BaselineShift(size);
    layout.Bounds = {0, -height * anchor.y, 0, height};
    for (const std::string_view line : lines) {
        const auto [left, right] = AddLine(layout, line, baseline, anchor.x);
        if (right - left > layout.Bounds.width) {
            layout.Bounds.x = left;
            layout.Bounds.width = right - left;
        }
        baseline -= lineStep;
    }
    return layout;
}

std::pair<float, float> QorDynamicFont::AddLine(TextLayout& layout, std::string_view line, float baseline,
                                                float anchorX) {
    if (line.empty()) return {};
    const size_t first = layout.Glyphs.size();
    float pen = 0;
    float left = Infinity;
    float right = -Infinity;
    for (const std::string_view bytes : Utf8::Characters(line)) {
        const char32_t character = Utf8::CodePoint(bytes);
        const GlyphMetrics& glyph = Measure(character, layout.Size, layout.Style);
        if (glyph.Width > 0) layout.Glyphs.push_back({character, {pen, baseline}});
        left = std::min(left, pen + glyph.MinX);
        right = std::max(right, pen + glyph.MinX + glyph.Width);
        pen += glyph.Advance;
    }
    const float shift = (right - left) * anchorX;
    for (size_t i = first; i < layout.Glyphs.size(); ++i) layout.Glyphs[i].Pen.x -= shift;
    return {left - shift, right - shift};
}

void QorDynamicFont::Draw(DrawList& list, const TextLayout& layout, const Transform& toStage, Color tint,
                          Vector2 shift) {
    const bool isPlain = toStage.XAxis == Vector2{1, 0} && toStage.YAxis == Vector2{0, 1};
    const float density = list.PixelsPerPoint * (isPlain ? 1 : Magnification(toStage));
    const float pixelSize = static_cast<float>(layout.Size) * density;

    // Glyphs stand whole pixels from the origin, so with that on the grid they are all sharp, and they move as one.
    const Transform pixelsToStage{toStage.XAxis / density, toStage.YAxis / density,
                                  isPlain ? SnapToPixel(toStage.Origin, density) : toStage.Origin};
    const Vector2 pixelShift{AtLeastOnePixel(shift.x * density), AtLeastOnePixel(shift.y * density)};
    const float places = PenPlacesPerPixel(pixelSize);
    for (const PlacedGlyph& placed : layout.Glyphs) {
        const Vector2 pen = placed.Pen * density;
        const float x = std::round(pen.x * places) / places;
        const Vector2 pixel{std::floor(x), Rounded(pen).y};
        const AtlasElement& glyph = _glyphs.Find(placed.Character, pixelSize, layout.Style, x - pixel.x);
        if (glyph.Source) list.Add(glyph.Source, glyph.ToQuad(pixel + pixelShift, pixelsToStage, tint));
    }
}

}  // namespace Game
