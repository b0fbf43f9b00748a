#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/constants.h"
#include "framework/qor_nodes.h"
#include "platform/font_rasteriser.h"

namespace Game {

class QorDynamicFont;

/// A character, and where its pen stands on the baseline.
struct PlacedGlyph {
    char32_t Character = 0;
    Vector2 Pen;
};

struct TextLayout {
    int Size = 0;
    FontStyle Style = FontStyle::Normal;
    std::vector<PlacedGlyph> Glyphs;
    Rect Bounds;
};

/// A UTF-8 text of one or more lines, each as high as the font size. `FontLabelFactory` makes them.
class QorFontLabel : public Node {
public:
    /// An empty name means the font of the saved language. Raises an error for a font that is not loaded.
    QorFontLabel(const std::string& fontName, std::string text, int fontSize);

    const std::string& Text() const { return _text; }
    virtual void SetText(const std::string& text);

    int FontSize() const { return _fontSize; }
    FontStyle Style() const { return _style; }
    void SetStyle(FontStyle style);
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// As a sprite's: the centre by default. The x also aligns the lines with each other.
    Vector2 Anchor() const { return _anchor; }
    void SetAnchor(float x, float y);

    /// In the label's own coordinates. An empty text has no width, and minus the font size for a height.
    Rect TextRect() const { return _layout.Bounds; }

protected:
    /// How wide another text would be in this label.
    float MeasureWidth(std::string_view text) const;

    void Draw(DrawList& list, const Transform& toStage, float alpha) override;
    void DrawText(DrawList& list, const Transform& toStage, Color tint, Vector2 shift = {}) const;

private:
    void LayOut();

    std::shared_ptr<QorDynamicFont> _font;
    std::string _text;
    const int _fontSize;
    FontStyle _style = FontStyle::Normal;
    Color _color;
    Vector2 _anchor{0.5f, 0.5f};
    TextLayout _layout;
};

/// A label that keeps within a width, by cutting its text short with ".." or by wrapping it.
class FixWFontLabel final : public QorFontLabel {
public:
    static constexpr float DontCareAboutWidth = -1;

    FixWFontLabel(int fontSize, const std::string& fontName, float fixedWidth = DontCareAboutWidth,
                  bool isSingleLine = true);

    /// `Text` then answers the text as it was fitted.
    void SetText(const std::string& text) override;

private:
    std::string Fit(const std::string& text) const;
    std::string Truncate(const std::string& text) const;
    std::string Wrap(const std::vector<std::string_view>& pieces, std::string_view separator) const;

    const float _fixedWidth;
    const bool _isSingleLine;
};

/// A label with an outline: its text is first drawn eight times around its place, in the glow colour.
class GlowLabel final : public InHundredths<QorFontLabel> {
public:
    GlowLabel(const std::string& fontName, std::string text, int fontSize, Color fontColor, Color glowColor,
              int glowOffset = 1);

    /// Scaled, with the outline. An empty text is as high as one line.
    float Width() const;
    float Height() const;

private:
    void Draw(DrawList& list, const Transform& toStage, float alpha) override;

    const Color _glowColor;
    const float _glowOffset;
};

}  // namespace Game
