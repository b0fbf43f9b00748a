#pragma once

#include <memory>
#include <string>

#include "core/color.h"
#include "scene/node.h"

namespace QorLib {

struct AtlasElement;
using Element = std::shared_ptr<const AtlasElement>;

/// A node that shows one element of an atlas, or nothing.
class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(Element element) : _element(std::move(element)) {}
    /// Raises an error when no loaded atlas has the element.
    explicit Sprite(const std::string& elementName);

    const Element& GetElement() const { return _element; }
    /// Keeps the scale, so the size follows the element.
    void SetElement(Element element) { _element = std::move(element); }
    void SetElementByName(const std::string& elementName);

    /// The point of the picture that lies on the node's origin: (0, 0) is its bottom-left corner, the default its
    /// centre.
    Vector2 Anchor() const { return _anchor; }
    void SetAnchor(float x, float y) { _anchor = {x, y}; }

    /// The element's size times the scale; setting it sets the scale.
    float Width() const { return NaturalSize().x * ScaleX(); }
    float Height() const { return NaturalSize().y * ScaleY(); }
    void SetWidth(float width);
    void SetHeight(float height);
    void SetSize(float width, float height);
    Vector2 NaturalSize() const;
    /// The picture's rectangle in the sprite's own coordinates.
    Rect TextureRect() const;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

protected:
    void Draw(DrawList& list, const Transform& toStage, float alpha) override;

private:
    Element _element;
    Vector2 _anchor{0.5f, 0.5f};
    Color _color;
};

}  // namespace QorLib
