#pragma once

#include "data/game_namespace.h"
#include "framework/qor_nodes.h"

namespace Game {

/// A sprite tinted with one colour along its top and another along its bottom, blended in between.
class BicolorSprite : public QorSprite {
public:
    using QorSprite::QorSprite;

    Color TopColor() const { return _topColor; }
    Color BottomColor() const { return _bottomColor; }
    void SetTopColor(Color color) { _topColor = color; }
    void SetBottomColor(Color color) { _bottomColor = color; }

    /// From 0 to 1. A change too small to see is ignored.
    float TopAlpha() const { return _topAlpha; }
    float BottomAlpha() const { return _bottomAlpha; }
    void SetTopAlpha(float alpha);
    void SetBottomAlpha(float alpha);

protected:
    void Draw(DrawList& list, const Transform& toStage, float alpha) override;

private:
    Color _topColor;
    Color _bottomColor;
    float _topAlpha = 1;
    float _bottomAlpha = 1;
};

}  // namespace Game
