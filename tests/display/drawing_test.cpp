/*
 * Measures what a sprite draws along a path: each test lays out lines, lets the path end and
 * compares the summed area of the quads with one worked out by geometry. Loop, Flush or a new line
 * colour ends the path, and the quads are read after that.
 */
#include <numbers>

#include "display/drawing_sprite.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Cap = DrawingCapStyle;
using Joint = DrawingJointStyle;
using Drawing = EngineTest;

constexpr float Pi = std::numbers::pi_v<float>;

/// Whatever is covered twice counts twice, so this finds overlaps as well as gaps.
float PaintedArea(const DrawingSprite& sprite) {
    // Half the absolute cross product, so the winding of a quad does not matter.
    const auto triangle = [](Vector2 a, Vector2 b) { return std::abs(a.x * b.y - a.y * b.x) / 2; };
    float area = 0;
    for (const DrawingQuad& quad : sprite.Quads()) {
        const auto& [a, b, c, d] = quad.Vertices;
        area += triangle(b - a, c - a) + triangle(c - a, d - a);
    }
    return area;
}

/// A side of 100, turning left for a positive `height` and right for a negative one.
void DrawSquare(DrawingSprite& sprite, float height) {
    sprite.LineTo(100, 0);
    sprite.LineTo(100, height);
    sprite.LineTo(0, height);
    sprite.Loop();
}

TEST_F(Drawing, JointsFillTheCornersOnceWhicheverWayThePathTurns) {
    constexpr float Mitred = 110 * 110 - 90 * 90;
    const std::pair<Joint, float> cases[] = {
        {Joint::Miter, Mitred}, {Joint::Bevel, Mitred - 50}, {Joint::Round, Mitred - 100 + 25 * Pi}};
    for (auto [joint, area] : cases) {
        for (const float height : {100.0f, -100.0f}) {
            const auto sprite = Make<DrawingSprite>();
            sprite->SetLineColor({}, 10, joint, Cap::Square);
            DrawSquare(*sprite, height);
            sprite->Flush();
            EXPECT_NEAR(PaintedArea(*sprite), area, 3) << static_cast<int>(joint) << ' ' << height;
        }
    }
}

TEST_F(Drawing, CapsComeWhenThePathEnds) {
    // At this thickness the two round caps make a polygon of sixteen sides.
    const struct {
        Cap Style;
        float Alpha, Area;
    } cases[] = {{Cap::None, 1, 0},     {Cap::Round, 1, 200 * std::sin(Pi / 8)},
                 {Cap::Square, 1, 100}, {Cap::Triangle, 1, 50},
                 {Cap::Arrow, 1, 200},  {Cap::Arrow, 0.5f, 100}};
    for (const auto& [cap, alpha, area] : cases) {
        const auto sprite = Make<DrawingSprite>();
        sprite->SetLineColor(Color{}.Faded(alpha), 10, Joint::Bevel, cap);
        sprite->LineTo(60, 80);
        // A step of 0.4 is dropped, so the line keeps its length of 100 and its area of 1000.
        sprite->LineTo(60.4f, 80);
        EXPECT_EQ(sprite->GetCursorPosition(), (Vector2{60, 80}));
        // The new colour ends the path, whose last cap must still have the old one.
        sprite->SetLineColor({1, 0, 0, 1});
        EXPECT_NEAR(PaintedArea(*sprite), 1000 + area, 1) << static_cast<int>(cap);
        EXPECT_EQ(sprite->Quads().back().Colors[0], Color{}.Faded(alpha));
    }
}

TEST_F(Drawing, BordersStackOutwardAndGoOnlyWithBevels) {
    constexpr Color Red{1, 0, 0, 1};
    const auto sprite = Make<DrawingSprite>();
    sprite->SetLineThickness(10);
    sprite->PushBorder(2, Red, true);
    sprite->PushBorder(3, {}, false);
    DrawSquare(*sprite, 100);
    // Borders of 2 and 3 on both sides widen the line from 10 to 20, so the ring lies between 120
    // and 80, less four bevels of 10 * 10 / 2.
    EXPECT_NEAR(PaintedArea(*sprite), 120 * 120 - 80 * 80 - 200, 1);
    EXPECT_EQ(sprite->Quads()[0].Colors, (std::array{Red, Color{}, Color{}, Red}));

    sprite->SetLineJointStyle(Joint::Miter);
    EXPECT_THROW(DrawSquare(*sprite, 100), std::runtime_error);
    sprite->SetLineCapStyle(Cap::Round);
    // This call stands outside the expectation, so the exception has to come from Flush and not
    // from adding the line.
    sprite->LineTo(300, 300);
    EXPECT_THROW(sprite->Flush(), std::runtime_error);
}

}  // namespace
}  // namespace Game
