/*
 * Sets an icon and a glowing caption side by side, and lays them out again whenever the text
 * changes, since the caption's width decides its middle.
 */
#include "display/icon_text.h"

#include <algorithm>

#include "display/font_label_factory.h"

namespace Game {

IconText::IconText(int fontSize, Color fontColor, Color glowColor, Ref<Sprite> icon, float gapH)
    : _icon(AddChild(std::move(icon))),
      _glowLabel(AddChild(FontLabelFactory::CreateDefaultGlow({}, fontSize, fontColor, glowColor))),
      _gapH(gapH) {
    LayOut();
}

void IconText::SetText(const std::string& text) {
    _glowLabel->SetText(text);
    LayOut();
}

float IconText::Width() const { return _icon->Width() + _gapH + _glowLabel->Width(); }

float IconText::Height() const { return std::max(_icon->Height(), _glowLabel->Height()); }

void IconText::LayOut() {
    _icon->SetX(_icon->Width() / 2);
    // With an icon 20 wide, a gap of 4 and a caption 30 wide, the middles lie at 10 and 39.
    _glowLabel->SetPosition(Width() - _glowLabel->Width() / 2, -TextDrop);
}

}  // namespace Game
