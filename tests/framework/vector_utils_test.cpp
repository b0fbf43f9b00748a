/*
 * Tests line and segment crossing against the fixed segment from (0, 0) to (4, 0), and the angle
 * of a vector with y pointing up.
 */
#include "framework/vector_utils.h"

#include <gtest/gtest.h>

namespace QorLib::VectorUtils {
namespace {

TEST(VectorUtils, LinesAndSegmentsCross) {
    const struct {
        Vector2 C, D;
        std::optional<Vector2> Point;
        bool SegmentsMeet;
    } cases[] = {{{1, -1}, {1, 3}, Vector2{1, 0}, true},  {{4, 0}, {4, 1}, Vector2{4, 0}, true},
                 {{6, -1}, {6, 1}, Vector2{6, 0}, false}, {{1, 1}, {1, 3}, Vector2{1, 0}, false},
                 {{0, 1}, {4, 1}, std::nullopt, false},   {{2, 0}, {2, 0}, std::nullopt, false},
                 {{3, 0}, {9, 0}, Vector2{0, 0}, true},   {{5, 0}, {9, 0}, Vector2{0, 0}, false}};
    for (const auto& [c, d, point, segmentsMeet] : cases) {
        EXPECT_EQ(LinesIntersectPoint({0, 0}, {4, 0}, c, d), point) << c.x << ',' << c.y;
        EXPECT_EQ(SegmentsIntersect({0, 0}, {4, 0}, c, d), segmentsMeet) << c.x << ',' << c.y;
    }
}

TEST(VectorUtils, AnglesRunCounterClockwiseAndStayBelowAFullTurn) {
    const std::pair<Vector2, float> cases[] = {
        {{0, 0}, 0}, {{2, 2}, 45}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1e-9f}, 0}};
    for (const auto& [vector, degrees] : cases) EXPECT_NEAR(Angle(vector), degrees, 1e-3);
}

}  // namespace
}  // namespace QorLib::VectorUtils
