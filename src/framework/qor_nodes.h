#pragma once

#include "framework/math_utils.h"
#include "scene/button.h"
#include "scene/sprite.h"

namespace QorLib {

struct Image;

/// Makes `SetX` and `SetY` round down to hundredths. `SetPosition` stays exact, and is the one to use for an easing
/// that has to arrive.
template <class Base>
class InHundredths : public Base {
public:
    using Base::Base;

    void SetX(float x) override { Base::SetX(MathUtils::MakePreciseFloat(x)); }
    void SetY(float y) override { Base::SetY(MathUtils::MakePreciseFloat(y)); }
};

class QorContainer : public InHundredths<Node> {};

class QorSprite : public InHundredths<Sprite> {
public:
    using InHundredths::InHundredths;

    /// Registers the picture under that name, and shows it.
    static Ref<QorSprite> TextureCreate(Image image, const std::string& elementName);
};

class QorButton : public InHundredths<Button> {
public:
    using InHundredths::InHundredths;
    explicit QorButton(const std::string& elementName) : QorButton(elementName, elementName) {}
    /// An invisible button.
    QorButton() : QorButton("img_transparentSquare") {}
};

}  // namespace QorLib
