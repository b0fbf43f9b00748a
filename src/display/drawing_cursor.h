#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/color.h"
#include "core/geometry.h"
#include "data/game_namespace.h"

namespace Game {

enum class DrawingCapStyle { None, Round, Square, Triangle, Arrow };
enum class DrawingJointStyle { Miter, Round, Bevel };

/// A piece of a drawing. Along a line, the top is the side to the left of its direction and the left end is its start.
struct DrawingQuad {
    enum Corner { TopLeft, BottomLeft, BottomRight, TopRight };

    std::array<Vector2, 4> Vertices;
    std::array<Color, 4> Colors;
};

/// A strip along a line. Borders go only with bevel joints and without caps.
struct DrawingBorder {
    float Thickness = 0;
    Color Tint;
    /// Blends in from the colour that it lies against.
    bool IsGradient = false;
    bool IsOnTop = true;
    bool IsOnBottom = true;
};

struct DrawingStyle {
    Color Tint;
    float Thickness = 1;
    DrawingJointStyle JointType = DrawingJointStyle::Bevel;
    DrawingCapStyle CapType = DrawingCapStyle::None;
    /// From the line outward.
    std::vector<DrawingBorder> Borders;
};

/// A pen that turns paths into quads.
class DrawingCursor {
public:
    /// End the path before changing it.
    DrawingStyle Style;

    Vector2 Position() const { return _position; }
    const std::vector<DrawingQuad>& Quads() const { return _quads; }

    void MoveTo(Vector2 position);
    /// Ignores a step of less than half a point.
    void LineTo(Vector2 position);
    /// Ends the path by closing it.
    void Loop();
    /// Ends the path with a cap on each end.
    void Flush();

private:
    struct Side;

    struct Segment {
        Vector2 From;
        Vector2 Direction;
        /// Its quads, by their places in the list.
        size_t Line = 0;
        std::vector<size_t> TopBorders;
        std::vector<size_t> BottomBorders;
    };

    struct Path {
        Segment First;
        Segment Last;
    };

    /// The outer edge of something that a border is to lie against.
    struct Edge {
        Vector2 Start;
        Vector2 End;
        Vector2 StartNormal;
        Vector2 EndNormal;
    };

    size_t Add(const std::array<Vector2, 4>& vertices);
    std::vector<size_t> AddBorders(Edge edge, const Side& side);
    void DrawCap(Vector2 center, Vector2 direction);
    void DrawJoint(const Segment& previous, const Segment& next);
    /// Cuts the overlap on the inside of a turn away, and answers the point where the two lines then meet.
    Vector2 TrimInside(const Segment& previous, const Segment& next, const Side& inside);

    std::vector<DrawingQuad> _quads;
    Vector2 _position;
    std::optional<Path> _path;
};

}  // namespace Game
