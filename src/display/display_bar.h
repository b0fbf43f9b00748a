#pragma once

#include "display/qor_font_label.h"

namespace Game {

/// A horizontal gauge: a fill over a background, within a border. It starts full.
class DisplayBar : public QorContainer {
public:
    DisplayBar(float width, float height, Ref<Sprite> bar, Ref<Sprite> background, Ref<Sprite> border,
               float borderThickness = 3, float anchorX = 0, float anchorY = 0.5f);

    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    Sprite& Bar() const { return *_bar; }
    Sprite& Background() const { return *_background; }

    /// The width of a full bar. Keeping within it is up to the caller.
    float MaxBarWidth() const { return _maxBarWidth; }
    float BarWidth() const { return _bar->Width(); }
    void SetBarWidth(float width) { _bar->SetWidth(width); }

private:
    const Vector2 _size;
    const float _maxBarWidth;
    Ref<Sprite> _bar;
    Ref<Sprite> _background;
};

/// A gauge with a title in its left end and a figure in its right.
class ValueDisplayBar : public DisplayBar {
public:
    ValueDisplayBar(float width, float height, Ref<Sprite> bar, Ref<Sprite> background, Ref<Sprite> border,
                    Color fontColor, Color glowColor, float borderThickness = 3, float anchorX = 0,
                    float anchorY = 0.5f);

    const std::string& ValueText() const { return _valueLabel->Text(); }
    void SetValueText(const std::string& text) { _valueLabel->SetText(text); }
    void SetTitleText(const std::string& text) { _titleLabel->SetText(text); }

private:
    Ref<GlowLabel> _valueLabel;
    Ref<GlowLabel> _titleLabel;
};

}  // namespace Game
