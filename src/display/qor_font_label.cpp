/*
 * Keeps a text together with its finished layout, so that drawing only has to place glyphs.
 * Changes of text, style or anchor lay it out anew, while the colour is applied at drawing and
 * needs no layout. The fixed-width label rewrites its text before handing it to the base, trying
 * candidates with MeasureWidth. The glow label draws the one stored layout several times with
 * different shifts.
 */
#include "display/qor_font_label.h"

#include "data/player_prefs_manager.h"
#include "display/font_label_factory.h"
#include "display/qor_dynamic_font.h"
#include "display/utf8.h"

namespace Game {

QorFontLabel::QorFontLabel(const std::string& fontName, std::string text, int fontSize)
    : _font(FontLabelFactory::Font(fontName)), _text(std::move(text)), _fontSize(fontSize) {
    LayOut();
}

void QorFontLabel::SetText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    LayOut();
}

void QorFontLabel::SetStyle(FontStyle style) {
    _style = style;
    LayOut();
}

void QorFontLabel::SetAnchor(float x, float y) {
    _anchor = {x, y};
    LayOut();
}

void QorFontLabel::LayOut() { _layout = _font->LayOut(_text, _fontSize, _style, _anchor); }

float QorFontLabel::MeasureWidth(std::string_view text) const {
    // Lays the text out in full but leaves the stored layout alone; for several lines the answer
    // is the width of the widest.
    return _font->LayOut(text, _fontSize, _style, _anchor).Bounds.width;
}

void QorFontLabel::Draw(DrawList& list, const Transform& toStage, float alpha) {
    DrawText(list, toStage, _color.Faded(alpha));
}

void QorFontLabel::DrawText(DrawList& list, const Transform& toStage, Color tint, Vector2 shift) const {
    // A fully transparent text or glow costs no drawing.
    if (tint.a > 0) _font->Draw(list, _layout, toStage, tint, shift);
}

// The label starts empty, since the text has to come through SetText to be fitted.
FixWFontLabel::FixWFontLabel(int fontSize, const std::string& fontName, float fixedWidth, bool isSingleLine)
    : QorFontLabel(fontName, {}, fontSize), _fixedWidth(fixedWidth), _isSingleLine(isSingleLine) {}

void FixWFontLabel::SetText(const std::string& text) { QorFontLabel::SetText(Fit(text)); }

std::string FixWFontLabel::Fit(const std::string& text) const {
    // Any negative width means no limit, while a width from zero up to just below the font size
    // leaves no text at all.
    if (_fixedWidth < 0) return text;
    if (_fixedWidth < static_cast<float>(FontSize())) return {};
    if (_isSingleLine) return Truncate(text);
    const AvailableLanguage language = PlayerPrefsManager::Language();
    const bool breaksAnywhere = language == AvailableLanguage::ZhTw || language == AvailableLanguage::ZhCn;
    // Chinese may break between any two characters. Other languages break at spaces only, so a
    // single word wider than the label stays whole and sticks out.
    return breaksAnywhere ? Wrap(Utf8::Characters(text), "") : Wrap(Utf8::Split(text, ' '), " ");
}

std::string FixWFontLabel::Truncate(const std::string& text) const {
    size_t fitting = 0;
    size_t lastSize = 0;
    for (const std::string_view character : Utf8::Characters(text)) {
        // Measures the whole beginning each time. If "abc" fits and "abcd" does not, the answer is
        // "ab.."; if not even the first character fits, it is empty.
        if (MeasureWidth(std::string_view(text).substr(0, fitting + character.size())) > _fixedWidth) {
            // The last character that fits makes way for the dots.
            return fitting == 0 ? "" : text.substr(0, fitting - lastSize) + "..";
        }
        lastSize = character.size();
        fitting += lastSize;
    }
    return text;
}

std::string FixWFontLabel::Wrap(const std::vector<std::string_view>& pieces, std::string_view separator) const {
    std::string wrapped;
    std::string line;
    for (const std::string_view piece : pieces) {
        // The piece joins `line` before the outcome is known. `line` holds just the line being
        // filled, for measuring, and `wrapped` collects the result.
        const bool fits = MeasureWidth(line.append(separator).append(piece)) <= _fixedWidth;
        wrapped.append(fits ? separator : "\n").append(piece);
        if (!fits) line = piece;
        // A line feed of the text's own also starts a new line.
        line.erase(0, line.rfind('\n') + 1);
    }
    return wrapped;
}

GlowLabel::GlowLabel(const std::string& fontName, std::string text, int fontSize, Color fontColor, Color glowColor,
                     int glowOffset)
    : InHundredths(fontName, std::move(text), fontSize),
      _glowColor(glowColor),
      _glowOffset(static_cast<float>(glowOffset)) {
    SetColor(fontColor);
}

// The outline adds its offset on both sides: a text 100 wide with an offset of 1 measures 102
// before scaling.
float GlowLabel::Width() const { return ScaleX() * (TextRect().width + 2 * _glowOffset); }

// An empty text has a negative height, hence the absolute value.
float GlowLabel::Height() const { return ScaleY() * (std::abs(TextRect().height) + 2 * _glowOffset); }

void GlowLabel::Draw(DrawList& list, const Transform& toStage, float alpha) {
    static constexpr Vector2 Around[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    // The copies must come before the text itself, or they would cover it.
    for (const Vector2 direction : Around) DrawText(list, toStage, _glowColor.Faded(alpha), direction * _glowOffset);
    QorFontLabel::Draw(list, toStage, alpha);
}

}  // namespace Game
