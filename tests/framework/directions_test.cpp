/*
 * Pins the borderline answers of the direction and easing helpers: angles on a sector's edge,
 * points on an axis, unacceptable wire data and steps too small to see. Degrees grow clockwise,
 * with y pointing down.
 */
#include <gtest/gtest.h>

#include "core/map_data.h"
#include "framework/eight_way.h"
#include "framework/math_utils.h"

namespace QorLib {
namespace {

TEST(EightWays, ASectorEndsAtItsClockwiseEdge) {
    // A sector spans 45 degrees and owns its clockwise edge, so 22.5 is still Right while -22.5
    // already belongs to RightUp. 400 wraps to 40.
    const std::pair<float, EightWay> cases[] = {
        {22.5f, EightWay::Right}, {22.6f, EightWay::RightDown}, {-90, EightWay::Up},         {180, EightWay::Left},
        {-180, EightWay::Left},   {400, EightWay::RightDown},   {-22.5f, EightWay::RightUp}, {-22, EightWay::Right},
    };
    for (const auto& [degrees, way] : cases) EXPECT_EQ(EightWay::FromDegree(degrees), way) << degrees;
    EXPECT_THROW(EightWay::FromDegree(-400), std::invalid_argument);
    EXPECT_THROW(EightWay::FromDegree(NAN), std::invalid_argument);
}

TEST(EightWays, ReductionsTurnClockwise) {
    EXPECT_EQ(EightWay::LeftUp.ToFourWay(), EightWay::Up);
    EXPECT_EQ(EightWay::LeftDown.ToFourWay(), EightWay::Left);
    EXPECT_EQ(EightWay::Quadrant({}, {-3, 0}), EightWay::LeftUp);
    EXPECT_EQ(EightWay::Quadrant({}, {}), EightWay::RightDown);
    EXPECT_EQ(EightWay::FourWay({}, {-2, 2}), EightWay::Left);
}

TEST(EightWays, OnlyTheNineComeOffTheWire) {
    for (const EightWay way : EightWay::All) EXPECT_EQ(EightWay::Deserialize(way.Serialize()), way);
    EXPECT_FALSE(EightWay::Deserialize(MapData().Set("X", 2).Set("Y", 0)));
    EXPECT_FALSE(EightWay::Deserialize(MapData().Set("X", 1.0f).Set("Y", 0)));
}

TEST(EasingStep, AlwaysMovesAndSnapsAtTheEnd) {
    EXPECT_FLOAT_EQ(MathUtils::SrcFollowTarget(0.0f, 10.0f, 0.2f, 0.1f), 2);
    EXPECT_EQ(MathUtils::SrcFollowTarget(9.95f, 10.0f, 0.2f, 0.1f), 10);
    // The plain share would be 0.001 * 0.5 = 0.0005; a minimum step keeps slow easing from
    // crawling.
    EXPECT_EQ(MathUtils::SrcFollowTarget(0.0f, -0.5f, 0.001f, 0.1f), -0.005f);
    // A tenth of 3 would truncate to 0 and never arrive, so integers move by at least 1.
    EXPECT_EQ(MathUtils::SrcFollowTarget(0, -3, 0.1f), -1);
    // This distance does not fit in 32 bits.
    EXPECT_EQ(MathUtils::SrcFollowTarget(INT32_MIN, INT32_MAX, 1.0f), INT32_MAX);
}

}  // namespace
}  // namespace QorLib
