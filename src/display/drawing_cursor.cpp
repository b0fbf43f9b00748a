/*
 * Turns pen movements into coloured quads. `LineTo` adds a quad for the line and more for its
 * borders, then joins it to the segment before; `MoveTo` and `Flush` end the path with caps, while
 * `Loop` ends it with a joint instead. Segments remember their quads by index in `_quads`, because
 * a joint goes back and shortens quads that were added earlier. `_path` keeps just the first and
 * last segments, which is all that joints, caps and closing need.
 */
#include "display/drawing_cursor.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include <fmt/core.h>

#include "framework/math_utils.h"
#include "framework/qor_log.h"
#include "framework/vector_utils.h"

namespace Game {

/// One side of a line, so that what is drawn on either is written once.
struct DrawingCursor::Side {
    float Sign;
    bool DrawingBorder::*HasBorder;
    std::vector<size_t> Segment::*Borders;
    // The corners of a quad on this side and on the other.
    DrawingQuad::Corner OuterStart, OuterEnd, InnerStart, InnerEnd;

    static const Side Top, Bottom;

    // For a line running along +x, the top normal is (0, 1) and the bottom one (0, -1).
    Vector2 Normal(Vector2 direction) const { return Vector2{-direction.y, direction.x} * Sign; }

    template <class T>
    std::array<T, 4> Arrange(T outerStart, T outerEnd, T innerStart, T innerEnd) const {
        // Callers name corners by their role, and the side's table puts each in its slot. This
        // keeps the corner order of a quad the same on both sides.
        std::array<T, 4> corners;
        corners[OuterStart] = outerStart;
        corners[OuterEnd] = outerEnd;
        corners[InnerStart] = innerStart;
        corners[InnerEnd] = innerEnd;
        return corners;
    }
};

using enum DrawingQuad::Corner;

const DrawingCursor::Side DrawingCursor::Side::Top{
    1, &DrawingBorder::IsOnTop, &Segment::TopBorders, TopLeft, TopRight, BottomLeft, BottomRight};
const DrawingCursor::Side DrawingCursor::Side::Bottom{
    -1, &DrawingBorder::IsOnBottom, &Segment::BottomBorders, BottomLeft, BottomRight, TopLeft, TopRight};

namespace {

constexpr float ShortestSegment = 0.5f;

/// Calls `add` with three points of the arc for each quad of a fan; the wider the line, the more quads. The arc sets
/// out from `center + start` toward `center + quarterTurn`.
template <class AddQuad>
void Fan(Vector2 center, Vector2 start, Vector2 quarterTurn, float angle, float thickness, AddQuad add) {
    const float length = angle * thickness;
    const int count = std::isfinite(length) ? 2 * static_cast<int>(std::clamp(length / 16, 0.0f, 1e4f)) + 2 : 2;
    const auto point = [&](int step) {
        const float turned = angle * static_cast<float>(step) / static_cast<float>(2 * count);
        return center + start * std::cos(turned) + quarterTurn * std::sin(turned);
    };
    // Neighbouring quads share a point, as each starts at the step where the last one ended, so
    // the fan has no gaps.
    for (int i = 0; i < count; ++i) add(point(2 * i), point(2 * i + 1), point(2 * i + 2));
}

std::runtime_error NotWithBorders(const char* kind, const char* name, const char* supported) {
    return QorLog::Error("DrawingCursor",
                         fmt::format("{} type {} not suported with borders. {}", kind, name, supported));
}

}  // namespace

void DrawingCursor::MoveTo(Vector2 position) {
    // Must come before the new position is stored, since the end cap is drawn at the old one.
    Flush();
    _position = position;
}

void DrawingCursor::LineTo(Vector2 position) {
    // The position stays where it was, so a run of tiny moves still produces a line once they add
    // up to half a unit. It also keeps a zero vector from being normalized.
    if (Distance(_position, position) < ShortestSegment) return;
    const Vector2 from = std::exchange(_position, position);
    Segment segment{.From = from, .Direction = MathUtils::Normalize(position - from)};
    for (const Side* side : {&Side::Top, &Side::Bottom}) {
        const Vector2 normal = side->Normal(segment.Direction);
        const Vector2 toEdge = normal * (Style.Thickness / 2);
        segment.*side->Borders = AddBorders({from + toEdge, position + toEdge, normal, normal}, *side);
    }
    const Vector2 up = Side::Top.Normal(segment.Direction) * (Style.Thickness / 2);
    segment.Line = Add({from + up, from - up, position - up, position + up});

    if (_path) {
        // The joint comes after both lines have been added, because it trims quads of each.
        DrawJoint(std::exchange(_path->Last, segment), segment);
    } else {
        _path = Path{segment, segment};
    }
}

void DrawingCursor::Loop() {
    if (!_path) return;
    // Adds nothing if the pen is already back at the start. Clearing `_path` afterwards keeps a
    // later `Flush` from putting caps on the closed shape.
    LineTo(_path->First.From);
    const Path path = *std::exchange(_path, std::nullopt);
    DrawJoint(path.Last, path.First);
}

void DrawingCursor::Flush() {
    const std::optional<Path> path = std::exchange(_path, std::nullopt);
    // The path is forgotten even when no cap is wanted. The cap style is read now, so the value in
    // force at the flush counts, not the one in force when the lines were drawn.
    if (!path || Style.CapType == DrawingCapStyle::None) return;
    DrawCap(_position, path->Last.Direction);
    // Reversed, so that the cap points away from the line.
    DrawCap(path->First.From, -path->First.Direction);
}

size_t DrawingCursor::Add(const std::array<Vector2, 4>& vertices) {
    _quads.push_back({vertices, {Style.Tint, Style.Tint, Style.Tint, Style.Tint}});
    return _quads.size() - 1;
}

std::vector<size_t> DrawingCursor::AddBorders(Edge edge, const Side& side) {
    std::vector<size_t> added;
    Color edgeColor = Style.Tint;
    for (const DrawingBorder& border : Style.Borders) {
        if (!(border.*side.HasBorder)) continue;
        const Edge base = edge;
        edge.Start += edge.StartNormal * border.Thickness;
        edge.End += edge.EndNormal * border.Thickness;
        // A gradient starts from the colour it touches: the line's tint for the innermost border,
        // the previous border's tint for the next.
        const Color inner = border.IsGradient ? edgeColor : border.Tint;
        added.push_back(_quads.size());
        _quads.push_back({side.Arrange(edge.Start, edge.End, base.Start, base.End),
                          side.Arrange(border.Tint, border.Tint, inner, inner)});
        edgeColor = border.Tint;
    }
    return added;
}

void DrawingCursor::DrawCap(Vector2 center, Vector2 direction) {
    const Vector2 ahead = direction * (Style.Thickness / 2);
    // `ahead` is already half a thickness long, and so is its normal.
    const Vector2 up = Side::Top.Normal(ahead);
    const Vector2 tip = center + ahead;
    switch (Style.CapType) {
        case DrawingCapStyle::None: return;
        case DrawingCapStyle::Round:
            Fan(center, up, ahead, std::numbers::pi_v<float>, Style.Thickness,
                [&](Vector2 first, Vector2 middle, Vector2 last) {
                    Add({first, center, last, middle});
                });
            break;
        case DrawingCapStyle::Square: Add({center + up, center - up, tip - up, tip + up}); break;
        case DrawingCapStyle::Triangle: Add({center + up, center - up, tip, tip}); break;
        case DrawingCapStyle::Arrow:
            if (Style.Tint.a >= 1) {
                Add({center + up * 2 - ahead, center - up * 2 - ahead, tip, tip});
                break;
            }
            // A point and two barbs, since a head laid over the line would show darker there.
            Add({center + up, center - up, tip, tip});
            for (const Vector2 out : {up, -up}) {
                Add({center + out * 2 - ahead, center + out - ahead, center + out, center + out});
            }
            break;
    }
    if (Style.Borders.empty()) return;
    // Indexed by the enum's value, so the names have to keep the order of `DrawingCapStyle`.
    constexpr const char* Names[] = {"NONE", "ROUND", "SQUARE", "TRIANGLE", "ARROW"};
    throw NotWithBorders("Cap", Names[static_cast<int>(Style.CapType)], "Supported cap styles : DrawingCapStyle.NONE");
}

void DrawingCursor::DrawJoint(const Segment& previous, const Segment& next) {
    const Vector2 in = previous.Direction;
    const Vector2 out = next.Direction;
    // The cross product's sign tells which way the path bends. Going from (1, 0) to (0, 1) gives
    // 1, so the bottom is the outer side. Zero means straight on or straight back, and neither
    // gets a joint.
    const float turn = in.x * out.y - out.x * in.y;
    if (turn == 0) return;
    const Side& outside = turn < 0 ? Side::Top : Side::Bottom;
    const Vector2 inner = TrimInside(previous, next, turn < 0 ? Side::Bottom : Side::Top);

    const float radius = Style.Thickness / 2;
    const Vector2 start = next.From + outside.Normal(in) * radius;
    const Vector2 end = next.From + outside.Normal(out) * radius;
    switch (Style.JointType) {
        case DrawingJointStyle::Bevel:
            Add(outside.Arrange(start, end, inner, inner));
            AddBorders({start, end, outside.Normal(in), outside.Normal(out)}, outside);
            return;
        case DrawingJointStyle::Round: {
            // Rounding can push the dot product of two unit vectors just past 1, where `acos`
            // would return NaN.
            const float angle = std::acos(std::clamp(in.x * out.x + in.y * out.y, -1.0f, 1.0f));
            Fan(next.From, start - next.From, in * radius, angle, Style.Thickness,
                [&](Vector2 first, Vector2 middle, Vector2 last) {
                    Add({last, middle, first, inner});
                });
            break;
        }
        case DrawingJointStyle::Miter: {
            // The tip is where the two outer edges meet when extended. If they have no
            // intersection, it falls back to `end` and the shape becomes a bevel.
            const Vector2 tip = VectorUtils::LinesIntersectPoint(start, start + in, end, end + out).value_or(end);
            Add(outside.Arrange(start, tip, inner, end));
            break;
        }
    }
    if (Style.Borders.empty()) return;
    throw NotWithBorders("Joint", Style.JointType == DrawingJointStyle::Round ? "ROUND" : "MITER",
                         "Supported joint styles : DrawingJointStyle.BEVEL");
}

Vector2 DrawingCursor::TrimInside(const Segment& previous, const Segment& next, const Side& inside) {
    const Vector2 joint = next.From;
    const Vector2 bisector = MathUtils::Normalize(inside.Normal(previous.Direction) + inside.Normal(next.Direction));
    // The two normals cancel out when the path doubles back. No corner can be cut then, and the
    // joint itself serves as the inner point.
    if (bisector == Vector2{}) return joint;

    // Pulls one end of a quad's edge back to the bisector, if the edge reaches that far.
    const auto trim = [&](size_t quad, DrawingQuad::Corner kept, DrawingQuad::Corner cut) -> std::optional<Vector2> {
        auto& corners = _quads[quad].Vertices;
        const auto crossing = VectorUtils::LinesIntersect(corners[kept], corners[cut], joint, joint + bisector);
        if (!crossing || crossing->S < 0 || crossing->S > 1) return std::nullopt;
        return corners[cut] = corners[kept] + (corners[cut] - corners[kept]) * crossing->S;
    };
    // The previous segment loses the ends of its edges and the next one the starts, so their inner
    // borders meet on the bisector without overlapping.
    for (const size_t border : previous.*inside.Borders) {
        trim(border, inside.OuterStart, inside.OuterEnd);
        trim(border, inside.InnerStart, inside.InnerEnd);
    }
    for (const size_t border : next.*inside.Borders) {
        trim(border, inside.OuterEnd, inside.OuterStart);
        trim(border, inside.InnerEnd, inside.InnerStart);
    }
    const auto onPrevious = trim(previous.Line, inside.OuterStart, inside.OuterEnd);
    const auto onNext = trim(next.Line, inside.OuterEnd, inside.OuterStart);
    // When both lines reach the bisector, their cuts fall on the same point; otherwise the one
    // that does supplies it.
    return onNext.value_or(onPrevious.value_or(joint));
}

}  // namespace Game
