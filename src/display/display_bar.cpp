/*
 * Lays out a gauge from three sprites supplied by the caller, and for the second class adds two
 * labels on top. Everything is placed relative to the anchor, so the gauge's origin can lie at any
 * point of its outline.
 */
#include "display/display_bar.h"

#include "display/font_label_factory.h"

namespace Game {

DisplayBar::DisplayBar(float width, float height, Ref<Sprite> bar, Ref<Sprite> background, Ref<Sprite> border,
                       float borderThickness, float anchorX, float anchorY)
    : _size{width, height},
      _maxBarWidth(width - 2 * borderThickness),
      _bar(std::move(bar)),
      _background(std::move(background)) {
    border->SetSize(width, height);
    border->SetAnchor(anchorX, anchorY);
    // The border is a full-size sprite beneath the others; it shows only where the inset
    // background and bar leave it uncovered. The bar is added last, over the background.
    AddChild(std::move(border));
    for (const Ref<Sprite>& inner : {_background, _bar}) {
        inner->SetSize(_maxBarWidth, height - 2 * borderThickness);
        inner->SetAnchor(anchorX, anchorY);
        // The same inset on every side, whatever the anchor.
        inner->SetPosition(Vector2{1 - 2 * anchorX, 1 - 2 * anchorY} * borderThickness);
        AddChild(inner);
    }
}

ValueDisplayBar::ValueDisplayBar(float width, float height, Ref<Sprite> bar, Ref<Sprite> background, Ref<Sprite> border,
                                 Color fontColor, Color glowColor, float borderThickness, float anchorX, float anchorY)
    : DisplayBar(width, height, std::move(bar), std::move(background), std::move(border), borderThickness, anchorX,
                 anchorY) {
    constexpr float TextInset = 4;
    // For a gauge of 200 by 30 with the default anchors and border, this is x 3 to 197 and y -12
    // to 12. The font size becomes 24, the title starts at 7, and the figure ends at 193 and grows
    // leftward.
    const Rect inside = Rect{-width * anchorX, -height * anchorY, width, height}.Grown(-borderThickness);
    const auto addLabel = [&](float x, float alignment) {
        auto label = FontLabelFactory::CreateDefaultGlow({}, static_cast<int>(inside.height), fontColor, glowColor);
        label->SetAnchor(alignment, 0.5f);
        label->SetPosition(x, inside.Center().y - 1);
        return AddChild(label);
    };
    _valueLabel = addLabel(inside.Right() - TextInset, 1);
    _titleLabel = addLabel(inside.x + TextInset, 0);
}

}  // namespace Game
