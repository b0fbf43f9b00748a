#pragma once

#include "display/qor_font_label.h"

namespace Game {

/// An icon with a caption to its right. The origin is the middle of the icon's left edge.
class IconText : public QorContainer {
public:
    /// Text is set this much below the middle, where it looks level with an icon.
    static constexpr float TextDrop = 1.5f;

    IconText(int fontSize, Color fontColor, Color glowColor, Ref<Sprite> icon, float gapH = 4);

    const std::string& Text() const { return _glowLabel->Text(); }
    void SetText(const std::string& text);

    float Width() const;
    float Height() const;

private:
    void LayOut();

    Ref<Sprite> _icon;
    Ref<GlowLabel> _glowLabel;
    const float _gapH;
};

}  // namespace Game
