/*
 * Draws a sprite as one quad whose upper and lower corners carry different tints, each alpha
 * multiplied by the one handed down to `Draw`.
 */
#include "display/bicolor_sprite.h"

#include <algorithm>

#include "data/constants.h"
#include "scene/atlas.h"

namespace Game {
namespace {

void ChangeAlpha(float& alpha, float wanted) {
    // Clamped before the comparison, so asking for 1.4 when the alpha is already 1 changes
    // nothing.
    wanted = std::clamp(wanted, 0.0f, 1.0f);
    if (!Constants::IsTheSame(alpha, wanted, Constants::DefaultAlphaMinDis)) alpha = wanted;
}

}  // namespace

void BicolorSprite::SetTopAlpha(float alpha) { ChangeAlpha(_topAlpha, alpha); }

void BicolorSprite::SetBottomAlpha(float alpha) { ChangeAlpha(_bottomAlpha, alpha); }

void BicolorSprite::Draw(DrawList& list, const Transform& toStage, float alpha) {
    if (!GetElement()) return;
    const Rect rect = TextureRect();
    Quad quad = GetElement()->ToQuad({rect.x, rect.y}, toStage, _topColor.Faded(_topAlpha * alpha));
    auto& [topLeft, bottomLeft, bottomRight, topRight] = quad;
    // `ToQuad` gave all four corners the top tint; the lower two are replaced here.
    bottomLeft.Tint = bottomRight.Tint = _bottomColor.Faded(_bottomAlpha * alpha);
    list.Add(GetElement()->Source, quad);
}

}  // namespace Game
