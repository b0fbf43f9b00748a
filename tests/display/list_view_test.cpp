/*
 * Drives a scrolling grid of cells with simulated touches and checks its layout, which cells are
 * visible, which get clicked and how far the content has moved. Content starts at 0 and grows as
 * the finger moves up, and positions are given from the top middle of the grid.
 */
#include "display/qor_list_view.h"
#include "support/engine_test.h"

namespace Game {
namespace {

class BlankCell final : public QorListCell {
    void AdjustContent() override {}
};

/// 600 wide and 500 high below the middle of the stage, with two cells to a row and rows 290 apart.
class Grid final : public QorListView {
public:
    // Init is called here and not by the base class because the overrides below take effect only
    // once the base constructor is done. The count must be set before it.
    explicit Grid(int count) : QorListView(600, 500, 2), _count(count) { Init(true); }

    using QorListView::Cells;
    std::vector<int> Clicked;

private:
    float HorizontalGap() const override { return 10; }
    float VerticalGap() const override { return 10; }
    float CellHeight() const override { return 280; }
    int CellCount() const override { return _count; }
    Ref<QorListCell> CreateCell(int) override { return Make<BlankCell>(); }
    void OnCellClicked(int index, QorListCell&) override { Clicked.push_back(index); }

    int _count;
};

using ListView = EngineTest;

TEST_F(ListView, LaysCellsOutInRowsAndHidesTheFarOnes) {
    const auto grid = Show<Grid>(7);
    // Two columns share 600 less a gap of 10, so a cell is 295 wide and its middle 152.5 from the
    // centre. The first row's middle is 10 + 280 / 2 below the top.
    EXPECT_EQ(grid->Cells()[1]->GetPosition(), (Vector2{152.5f, -150}));
    EXPECT_EQ(grid->Cells()[4]->GetPosition(), (Vector2{-152.5f, -730}));
    EXPECT_EQ(grid->MaxContentY(), 4 * 290 + 10 - 500);
    // The cell's top, at -590, is already past the lower edge at -500, yet it stays visible; the
    // row after it does not.
    EXPECT_TRUE(grid->Cells()[4]->IsVisible());
    EXPECT_FALSE(grid->Cells()[6]->IsVisible());

    // The drag is longer than the content can go and stops at 670, which brings the last cell's
    // middle from -1020 to -350, under the tap.
    Drag({0, -490}, {0, 600});
    EXPECT_FALSE(grid->Cells()[0]->IsVisible());
    EXPECT_TRUE(grid->Cells()[6]->IsVisible());
    Tap({-100, -400});
    EXPECT_EQ(grid->Clicked, std::vector{6});
}

TEST_F(ListView, TellsATapFromASlowScroll) {
    const struct {
        Vector2 From;
        int Creep;
        std::vector<int> Clicked;
    } cases[] = {{{100, -400}, 4, {3}}, {{100, -400}, 6, {}}, {{0, -400}, 0, {}}, {{100, -510}, 0, {}}};
    for (const auto& [from, creep, clicked] : cases) {
        const auto grid = Show<Grid>(20);
        Press(from);
        for (int i = 1; i <= creep; ++i) Move(from + Vector2Int{0, i}.ToVector2());
        Release();
        EXPECT_EQ(grid->Clicked, clicked) << from.y << " + " << creep;
        grid->Dispose();
    }
}

TEST_F(ListView, StopsAtItsEndsAndTurnsRoundAtOnce) {
    const auto grid = Show<Grid>(20);
    const auto shortGrid = Show<Grid>(1);
    Press({0, -100});
    Move({0, -400});
    EXPECT_EQ(grid->ContentY(), 0);
    // The 300 pulled past the end are forgotten, so moving back by 30 scrolls by 30 at once.
    Move({0, -370});
    EXPECT_EQ(grid->ContentY(), 30);
    EXPECT_EQ(shortGrid->ContentY(), 0);
}

TEST_F(ListView, GlidesAfterAFlickButNotAfterARest) {
    const auto grid = Show<Grid>(20);
    Press({0, -400});
    Move({0, -370});
    // One frame without movement before the finger lifts is enough to cancel the glide.
    Step();
    Release();
    Wait(1000);
    EXPECT_EQ(grid->ContentY(), 30);

    Press({0, -400});
    Move({0, -370});
    Release();
    // The two drags account for 60, and the glide has already begun when the release returns.
    EXPECT_NEAR(grid->ContentY(), 60 + 19.4, 0.7);
    Wait(1000);
    const float rest = grid->ContentY();
    EXPECT_NEAR(rest, 230, 15);
    Step(5);
    EXPECT_EQ(grid->ContentY(), rest);
}

TEST_F(ListView, AFlickWithinNoTimeDoesNotGlide) {
    const auto grid = Show<Grid>(20);
    // No time passes between these touches, so a speed of 30 over 0 must not get into the glide.
    grid->Process({0, TouchPhase::Began, {0, -400}}, 0);
    grid->Process({0, TouchPhase::Moved, {0, -370}}, 0);
    grid->Process({0, TouchPhase::Ended, {0, -370}}, 0);
    Step(3);
    EXPECT_EQ(grid->ContentY(), 30);
}

TEST_F(ListView, FollowsOneFingerAndForgetsItWhenDisabled) {
    const auto grid = Show<Grid>(20);
    Press({-100, -100});
    Press({100, -100}, 1);
    Release(1);
    grid->SetEnabled(false);
    // The grid is disabled when the first finger lifts, so it must have dropped that finger by
    // itself for the later tap to count.
    Release();
    grid->SetEnabled(true);
    Tap({100, -400});
    EXPECT_EQ(grid->Clicked, std::vector{3});
}

}  // namespace
}  // namespace Game
