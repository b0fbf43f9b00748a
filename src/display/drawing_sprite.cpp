/*
 * Records thick lines through a cursor and later paints the resulting quads with one stretched
 * atlas element. Line setters and border pushes go through NextStyle, which ends the current path
 * first, so that path keeps the style it was drawn in. The quads stay in the cursor, and Draw
 * applies the stage transform and the alpha to copies of their corners.
 */
#include "display/drawing_sprite.h"

#include "scene/atlas.h"
#include "scene/stage.h"

namespace Game {

DrawingSprite::DrawingSprite(const std::string& elementName)
    : QorSprite(elementName.empty() ? Stage::Atlases().White() : Stage::Atlases().GetElement(elementName)) {}

DrawingStyle& DrawingSprite::NextStyle() {
    Flush();
    return _cursor.Style;
}

void DrawingSprite::SetLineColor(Color color, float thickness, DrawingJointStyle jointType, DrawingCapStyle capType) {
    DrawingStyle& style = NextStyle();
    // The borders are moved through the new value, so a new line style keeps those already pushed.
    style = {color, thickness, jointType, capType, std::move(style.Borders)};
}

void DrawingSprite::PushBorder(float thickness, Color color, bool isGradient) {
    NextStyle().Borders.push_back({thickness, color, isGradient});
}

void DrawingSprite::PushTopBorder(float thickness, Color color, bool isGradient) {
    NextStyle().Borders.push_back(
        {.Thickness = thickness, .Tint = color, .IsGradient = isGradient, .IsOnBottom = false});
}

void DrawingSprite::PushBottomBorder(float thickness, Color color, bool isGradient) {
    NextStyle().Borders.push_back({.Thickness = thickness, .Tint = color, .IsGradient = isGradient, .IsOnTop = false});
}

void DrawingSprite::PopBorder() {
    if (_cursor.Style.Borders.empty()) return;
    _cursor.Style.Borders.pop_back();
    Flush();
}

void DrawingSprite::ClearBorders() {
    if (_cursor.Style.Borders.empty()) return;
    _cursor.Style.Borders.clear();
    Flush();
}

void DrawingSprite::Draw(DrawList& list, const Transform& toStage, float alpha) {
    if (!GetElement()) return;
    // One quad serves all pieces: its positions and tints are overwritten each time, while its
    // texture coordinates stay, which stretches the element over every piece.
    Quad quad = GetElement()->ToQuad({}, {}, {});
    for (const DrawingQuad& piece : Quads()) {
        for (size_t corner = 0; corner < quad.size(); ++corner) {
            quad[corner].Position = toStage.Apply(piece.Vertices[corner]);
            quad[corner].Tint = piece.Colors[corner].Faded(alpha);
        }
        list.Add(GetElement()->Source, quad);
    }
}

}  // namespace Game
