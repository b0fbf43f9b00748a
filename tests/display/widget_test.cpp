/*
 * Checks widgets as a player meets them: frames, buttons, bars, floating displays, network images
 * and the aiming line. Each is put on the stage, given input or time, and judged by its geometry,
 * its quads, the labels shown or the pixels of a picture. Sizes are worked out from padding,
 * borders and scale, and the callbacks and sounds are counted to show that each comes as often as
 * it should.
 */
#include "display/bicolor_sprite.h"
#include "display/display_bar.h"
#include "display/easing.h"
#include "display/floating_display.h"
#include "display/icon_text_button.h"
#include "display/network_image_view.h"
#include "display/shown_labels.h"
#include "display/weapon_aiming_visuals.h"
#include "scene/atlas.h"
#include "support/toolkit_test.h"

namespace Game {
namespace {

using Widgets = ToolkitTest;

TEST_F(Widgets, AFrameKeepsItsCornersAndShowsNoSeam) {
    const auto backdrop = Stage::Instance().AddChild(ColorSquares::Red());
    backdrop->SetSize(720, 1280);
    const auto frame = Show<NineGridContainer>(NineGridContainer::BlueFrame, 1.0f, 1.0f);
    // The requested size of 1 is too small for the corners, so the frame stays two corner images
    // wide.
    EXPECT_EQ(frame->Width(), 2 * Stage::Atlases().GetElement("ngd_frameBlue0000")->Size.x);

    frame->SetWidthHeight(301.3f, 200.9f);
    frame->SetPosition(0.37f, 0.61f);
    frame->SetAlpha(0.5f);  // Shows an overlap as well as a gap.
    const Image picture = Picture({405, 720});
    // The picture is 0.5625 pixels to a unit, so the frame reaches about 84 pixels sideways and 56
    // up and down from its middle. The scans stay inside its edges, where every pixel must match
    // the middle one.
    const int middle = PixelAt(picture, 202, 360)[2];
    for (int x = -77; x <= 77; ++x) EXPECT_NEAR(PixelAt(picture, 202 + x, 360)[2], middle, 2) << x;
    for (int y = -47; y <= 47; ++y) EXPECT_NEAR(PixelAt(picture, 202, 360 + y)[2], middle, 2) << y;
}

TEST_F(Widgets, AButtonFitsItsContentOrItsPreferredSize) {
    const auto button = IconTextButton::CreateText("OK");
    const float textOnly = button->Width();
    // Padding of 18 above and below the text.
    EXPECT_EQ(button->Height(), 36 + 2 + 2 * 18);

    const auto icon = ColorSquares::Red();
    icon->SetSize(50, 60);
    button->SetIcon(icon);
    // The icon adds its own width and a gap of 8, which goes again when the text is emptied. What
    // is left then is the icon, 2, and padding of 24 on either side.
    EXPECT_FLOAT_EQ(button->Width(), textOnly + 50 + 8);
    button->SetText("");
    EXPECT_FLOAT_EQ(button->Width(), 50 + 2 + 2 * 24);

    button->SetPreferredWH({300, 10});
    button->SetAnchor(0, 1);
    // A preferred height of 10 is too little for the icon, so the button takes 60 + 2 * 18 = 96.
    EXPECT_EQ(button->HitRect(), (Rect{0, -96, 300, 96}));
    // The content is 50 + 2 wide and centred on 150. It starts at 124, so the icon's middle is at
    // 149.
    EXPECT_EQ(icon->LocalToGlobal({}), (Vector2{149, -48}));
}

TEST_F(Widgets, AButtonSinksAndClicksOnlyWhenReleasedOnIt) {
    const auto button = Stage::Instance().AddChild(IconTextButton::CreateText("OK"));
    // The sound is counted over the whole test, so the release outside the button has to come
    // first.
    for (const auto& [liftAt, clicks] : {std::pair{Vector2{300, 0}, 0}, {{5, 5}, 1}}) {
        Press({});
        EXPECT_EQ(button->Y(), -2);
        Move(liftAt);
        Release();
        EXPECT_EQ(button->Y(), 0);
        EXPECT_EQ(button->ScaleX(), 1);
        EXPECT_EQ(Device().Audio().TimesPlayed("Audio/snd_mouse_down"), clicks);
    }

    // As when it slides into place under the finger, and is disabled on arrival.
    Press({});
    // Restoring the height from before the press would throw the button back to 0 and undo the
    // move.
    button->SetY(200);
    button->SetEnabled(false);
    Release();
    EXPECT_EQ(button->Y(), 200);
    EXPECT_EQ(button->ScaleX(), 1);
}

TEST_F(Widgets, ABarLiesWithinItsBorderWithItsTextsAtTheEnds) {
    const auto bar = Show<ValueDisplayBar>(300.0f, 32.0f, ColorSquares::Green(), ColorSquares::Red(),
                                           ColorSquares::Black(), GameColors::White, GameColors::Black);
    bar->SetBarWidth(bar->MaxBarWidth() / 2);
    const Quad fill = Rendered().Quads.at(2);
    // A border of 3 leaves 294 of 300 to fill. Half of that, 147, runs from 3 to 150, and 26 of
    // the height of 32 remain.
    EXPECT_EQ(fill[0].Position, (Vector2{3, 13}));
    EXPECT_EQ(fill[2].Position, (Vector2{150, -13}));

    bar->SetTitleText("HP");
    bar->SetValueText("100");
    const auto labels = ShownLabels();
    // Both texts keep about 7 from their end of the bar: 300 - 7 = 293.
    EXPECT_NEAR(labels.at(0).Bounds.Right(), 293, 3);
    EXPECT_NEAR(labels.at(1).Bounds.x, 7, 3);
    EXPECT_EQ(labels.at(1).Bounds.height, 26);
}

TEST_F(Widgets, AGradientFadesWithItsParent) {
    const auto parent = Show<QorContainer>();
    parent->SetAlpha(0.5f);
    const auto sprite = parent->AddChild(Make<BicolorSprite>("img_whiteSquare"));
    sprite->SetTopColor(GameColors::Red);
    sprite->SetTopAlpha(0.996f);
    sprite->SetBottomAlpha(0.5f);
    const Quad quad = Rendered().Quads.at(0);
    // A top alpha of 0.996 counts as full, since the parent's 0.5 comes out unchanged. The bottom
    // is 0.5 * 0.5.
    EXPECT_EQ(quad[3].Tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(quad[1].Tint, (Color{1, 1, 1, 0.25f}));
}

TEST_F(Widgets, EvenASlowGlideArrivesExactly) {
    const auto node = Show<QorContainer>();
    EXPECT_TRUE(WaitUntil([&] { return Easing::GlideY(*node, 100.005f, 0.05f, 0.01f); }));
    // Compared exactly, so the glide has to end on the goal itself and not merely close to it.
    EXPECT_EQ(node->Y(), 100.005f);
}

TEST_F(Widgets, AFloatingDisplayRisesRestsAndEnds) {
    int calls = 0;
    const auto display = Make<FloatingDisplay>(ColorSquares::Red(), Stage::Instance(), std::nullopt, [&] { ++calls; });
    display->At({0, 100}).Up();
    // Comes too late: the display is already on its way up and still rises by 70, from 100 to 170.
    display->Down();
    EXPECT_EQ(display->Alpha(), 0);
    ASSERT_TRUE(WaitUntil([&] { return display->Y() == 170; }, 600));
    EXPECT_EQ(display->Alpha(), 1);
    // Together the two waits place the callback between 480 and 530 after the display comes to
    // rest, when it also leaves the stage.
    Wait(480);
    EXPECT_EQ(calls, 0);
    Wait(50);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Stage::Instance().ChildCount(), 0);
}

TEST_F(Widgets, AFloatingDisplayCallsBackAtItsGoalUnlessDisposedFirst) {
    int calls = 0;
    const auto launch = [&] {
        auto display =
            Make<FloatingDisplay>(ColorSquares::Red(), Stage::Instance(), Vector2{200, 500}, [&] { ++calls; });
        display->Down(20);
        return display;
    };
    const auto arriving = launch();
    const auto interrupted = launch();
    Step(30);
    // Disposed on the way, so only the other display may call back.
    interrupted->Dispose();
    Wait(2000);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(arriving->GetPosition(), (Vector2{200, 500}));
    EXPECT_TRUE(arriving->IsDisposed());
}

TEST_F(Widgets, ANetworkImageReplacesItsPlaceholderOnlyIfItArrives) {
    // The placeholder has to be loaded before a view can show it.
    Stage::Atlases().LoadImage(NetWorkImageView::PlaceholderImage);
    Device().Web().IsOnline = true;
    Device().Web().Pages = {{"http://localhost/good", Device().Resources().Read("Atlases/img_redSquare.png")},
                            {"http://localhost/bad", "no picture"}};
    const auto good = Show<NetWorkImageView>("http://localhost/good", "good", 100.0f, 50.0f);
    const auto bad = Show<NetWorkImageView>("http://localhost/bad", "bad", 100.0f, 50.0f);
    // Disposed before its picture arrives, which must then not be registered under its name.
    Show<NetWorkImageView>("http://localhost/good", "early", 100.0f, 50.0f)->Dispose();
    Step(3);

    // The picture is the view's last child; the cast throws if that is not a sprite.
    const auto shown = [](Node& view) -> Sprite& { return dynamic_cast<Sprite&>(*view.Children().back()); };
    EXPECT_EQ(shown(*good).GetElement()->Name, "good");
    EXPECT_FLOAT_EQ(shown(*good).Width(), 100);
    EXPECT_EQ(shown(*bad).GetElement()->Name, NetWorkImageView::PlaceholderImage);
    // The view takes its picture out of the atlases when it goes.
    good->Dispose();
    EXPECT_FALSE(Stage::Atlases().FindElement("good"));
    EXPECT_FALSE(Stage::Atlases().FindElement("early"));
}

TEST_F(Widgets, TheAimingLineReachesItsTargetInOneColourAtATime) {
    for (const std::string color : {"orange", "blue", "green"}) {
        Stage::Atlases().LoadImage("img_" + color + "GradientSquare");
        Stage::Atlases().LoadImage("img_" + color + "GradientCircle");
    }
    const auto line = Show<WeaponDraggableLine>();
    line->SetPosition(10, 20);
    line->Adjust({50, 50});
    // Nothing is drawn until a category is chosen.
    EXPECT_TRUE(Rendered().Quads.empty());

    line->SwitchWith(RamvelWeaponCategory::TargetedTank);
    // Replaces the first category: three quads, and the blue dot first among them.
    line->SwitchWith(RamvelWeaponCategory::TargetedTile);
    // A line too short to clear its own dot stays folded up.
    for (const auto& [target, end] : {std::pair{Vector2{10, 220}, Vector2{10, 220}}, {{15, 20}, {10, 20}}}) {
        line->Adjust(target);
        const DrawList list = Rendered();
        ASSERT_EQ(list.Quads.size(), 3U);
        // The middle of two opposite corners is the centre of the quad at the line's end. For the
        // target only 5 away it stays at the line's own position.
        EXPECT_LT(Distance((list.Quads[1][0].Position + list.Quads[1][2].Position) / 2, end), 0.1);
        EXPECT_EQ(list.Batches[0].Source, Stage::Atlases().GetElement("img_blueGradientCircle")->Source);
    }
    EXPECT_THROW(line->SwitchWith(RamvelWeaponCategory::Auto), std::runtime_error);
}

}  // namespace
}  // namespace Game
