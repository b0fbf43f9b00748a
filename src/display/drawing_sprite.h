#pragma once

#include "display/drawing_cursor.h"
#include "framework/qor_nodes.h"

namespace Game {

/// A canvas for thick lines, in its own coordinates. A change of style ends the path that is being drawn.
class DrawingSprite : public QorSprite {
public:
    /// The element is stretched over every piece. Without a name it is plain white.
    explicit DrawingSprite(const std::string& elementName = {});
    explicit DrawingSprite(Element element) : QorSprite(std::move(element)) {}

    void MoveTo(float x, float y) { _cursor.MoveTo({x, y}); }
    void LineTo(float x, float y) { _cursor.LineTo({x, y}); }
    /// Closes the path.
    void Loop() { _cursor.Loop(); }
    /// Ends the path, which is when it gets its caps.
    void Flush() { _cursor.Flush(); }
    /// Forgets the drawing and the style.
    void Clear() { _cursor = {}; }

    void SetLineColor(Color color, float thickness, DrawingJointStyle jointType, DrawingCapStyle capType);
    void SetLineColor(Color color) { NextStyle().Tint = color; }
    void SetLineThickness(float thickness) { NextStyle().Thickness = thickness; }
    void SetLineJointStyle(DrawingJointStyle jointType) { NextStyle().JointType = jointType; }
    void SetLineCapStyle(DrawingCapStyle capType) { NextStyle().CapType = capType; }

    /// With a border, any cap and any joint but the bevel raises an error once it is drawn.
    void PushBorder(float thickness, Color color, bool isGradient);
    void PushTopBorder(float thickness, Color color, bool isGradient);
    void PushBottomBorder(float thickness, Color color, bool isGradient);
    void PopBorder();
    void ClearBorders();

    Vector2 GetCursorPosition() const { return _cursor.Position(); }
    const std::vector<DrawingQuad>& Quads() const { return _cursor.Quads(); }

protected:
    void Draw(DrawList& list, const Transform& toStage, float alpha) override;

private:
    DrawingStyle& NextStyle();

    DrawingCursor _cursor;
};

}  // namespace Game
