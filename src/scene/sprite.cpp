/*
 * Turns a requested size into a scale and the anchor into a rectangle, both measured against the
 * element's own size. Without an element the size setters change nothing, the rectangle is empty
 * and no quad is drawn.
 */
#include "scene/sprite.h"

#include "scene/atlas.h"
#include "scene/stage.h"

namespace QorLib {

Sprite::Sprite(const std::string& elementName) { SetElementByName(elementName); }

void Sprite::SetElementByName(const std::string& elementName) { _element = Stage::Atlases().GetElement(elementName); }

void Sprite::SetWidth(float width) {
    // Only the scale is kept: width 100 on an element 200 wide stores 0.5, and a later element 300
    // wide then shows at 150.
    if (_element) SetScaleX(width / _element->Size.x);
}

void Sprite::SetHeight(float height) {
    if (_element) SetScaleY(height / _element->Size.y);
}

void Sprite::SetSize(float width, float height) {
    SetWidth(width);
    SetHeight(height);
}

Vector2 Sprite::NaturalSize() const { return _element ? _element->Size : Vector2{}; }

Rect Sprite::TextureRect() const {
    const Vector2 size = NaturalSize();
    return {-_anchor.x * size.x, -_anchor.y * size.y, size.x, size.y};
}

void Sprite::Draw(DrawList& list, const Transform& toStage, float alpha) {
    if (!_element) return;
    const Rect rect = TextureRect();
    list.Add(_element->Source, _element->ToQuad({rect.x, rect.y}, toStage, _color.Faded(alpha)));
}

}  // namespace QorLib
