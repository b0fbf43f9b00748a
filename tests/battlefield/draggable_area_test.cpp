/*
 * Checks which strokes of a finger a DraggableArea takes for a swipe, and how it shares touches
 * with the rest of the battle. Every stroke starts at the same point and moves by an offset, and
 * its callbacks append words to one string that the test compares. A callback that runs twice
 * would therefore show as a doubled word.
 */
#include "battlefield/controls/draggable_area.h"

#include "support/battle_test.h"

namespace Game {
namespace {

class DraggableAreaTest : public BattleTest {
protected:
    DraggableArea& AddArea(bool isEventMasking) {
        StartBattleOn({"."});
        return Root()
            .DraggableLayer()
            .AddChild(Make<DraggableArea>(isEventMasking))
            ->OnDragLeft([this] { _swipes += "left"; })
            .OnDragRight([this] { _swipes += "right"; })
            .OnDragUp([this] { _swipes += "up"; })
            .OnDragDown([this] { _swipes += "down"; });
    }

    /// What a stroke of that many frames calls.
    std::string Stroke(
        Vector2 offset, int frames = 5, const Callback& meanwhile = [] {}) {
        Press({});
        meanwhile();
        Move(offset);
        // Two frames of the stroke are spent by the calls around this one, so 5 frames wait for 3.
        Step(frames - 2);
        Release();
        return std::exchange(_swipes, {});
    }

private:
    std::string _swipes;
};

TEST_F(DraggableAreaTest, ASwipeIsQuickLongAndClearlyAlongOneAxis) {
    DraggableArea& area = AddArea(false);
    // The limits are tight: 81 units count and 80 do not, 18 frames count and 19 do not. {100, 99}
    // still leans to one axis, {100, 100} to neither. The stroke of 500 is released outside the
    // area.
    const std::tuple<Vector2, int, std::string> cases[] = {
        {{-81, 0}, 18, "left"}, {{-81, 0}, 19, ""},   {{80, 0}, 5, ""},      {{100, 99}, 5, "right"},
        {{100, 100}, 5, ""},    {{30, 200}, 5, "up"}, {{0, -81}, 5, "down"}, {{500, 0}, 5, ""},
    };
    for (const auto& [offset, frames, expected] : cases) EXPECT_EQ(Stroke(offset, frames), expected) << offset.x;

    area.Stop();
    EXPECT_EQ(Stroke({100, 0}), "");
    area.Resume();
    // A second Resume must not register the handlers twice, which would give "rightright".
    area.Resume();
    EXPECT_EQ(Stroke({100, 0}), "right");
    // The area is disposed from within its own callback, and later strokes must call nothing.
    area.OnDragRight([&area] { area.Dispose(); });
    Stroke({100, 0});
    EXPECT_EQ(Stroke({-100, 0}), "");
}

TEST_F(DraggableAreaTest, AMaskingAreaPassesTouchesOnAndYieldsToADrag) {
    AddArea(true);
    const auto tank = AddIdleTank(0, {0, 0});
    const auto& passedOn = Overhear<DragCommand>(EventMaskerTopicId);

    // The drag starts between press and move, which cancels the swipe, yet the touches are still
    // passed on. Three strokes with two commands each make the six below.
    EXPECT_EQ(Stroke({100, 0}, 5, [&] { Post(Constants::QorGameTopicId, DragCommand{.DraggableObj = tank}); }), "");
    EXPECT_EQ(Stroke({100, 0}), "right");
    Stroke({500, 0});
    ASSERT_EQ(passedOn.size(), 6U);
    EXPECT_TRUE(passedOn[0].SignalPress && passedOn[1].SignalRelease && passedOn[5].SignalReleaseOutside);
}

}  // namespace
}  // namespace Game
