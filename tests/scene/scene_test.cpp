/*
 * Checks how nodes on the stage take touches, convert coordinates and end their lives, and how a
 * broken atlas is reported. The buttons write to one shared log, and Stroke returns what a press,
 * an act during it and a release have added, so a touch test compares one short string.
 */
#include "scene/atlas.h"
#include "scene/button.h"
#include "support/engine_test.h"

namespace QorLib {
namespace {

class Scene : public EngineTest {
protected:
    /// 100 points square. It logs its name with "v" for a press, "^" for a release and "x" for one outside.
    Ref<Button> AddButton(const std::string& name) {
        const std::string picture = Stage::Atlases().White()->Name;
        auto button = Show<Button>(picture, picture);
        button->SetHitRect(Rect::Centered(100, 100));
        button->Hold(button->SignalPress.Connect([this, name] { _log += name + "v"; }));
        button->Hold(button->SignalRelease.Connect([this, name] { _log += name + "^"; }));
        button->Hold(button->SignalReleaseOutside.Connect([this, name] { _log += name + "x"; }));
        return button;
    }

    std::string Stroke(
        Vector2 from, Vector2 to, const Callback& meanwhile = [] {}) {
        _log.clear();
        Press(from);
        meanwhile();
        Move(to);
        Release();
        return _log;
    }

    std::string _log;
};

TEST_F(Scene, TheTopmostShownAndEnabledButtonTakesATouch) {
    // All four cover the same spot, later ones on top. Hiding or disabling a button lets the touch
    // through to the next; an alpha of 0 does not.
    const auto a = AddButton("a"), b = AddButton("b"), c = AddButton("c"), d = AddButton("d");
    b->SetAlpha(0);
    c->SetVisible(false);
    d->SetEnabled(false);
    // The edge lies 50 points from the centre. A release at 59 still counts as on the button and
    // one at 61 does not, while a press at 51 already misses.
    EXPECT_EQ(Stroke({}, {59, 0}), "bvb^");
    EXPECT_EQ(Stroke({}, {61, 0}), "bvbx");
    EXPECT_EQ(Stroke({51, 0}, {}), "");
}

TEST_F(Scene, ATouchStaysWithItsTargetUntilTheTargetEnds) {
    const auto a = AddButton("a");
    EXPECT_EQ(Stroke({}, {}, [&] { Show<Node>()->AddChild(a); }), "ava^");
    EXPECT_EQ(Stroke({}, {}, [&] { Press({}, 1), Release(1); }), "ava^");
    EXPECT_EQ(Stroke({}, {}, [&] { a->Dispose(); }), "av");
}

TEST_F(Scene, RotationIsClockwiseAndConversionsAreInverse) {
    const auto parent = Show<Node>();
    const auto child = parent->AddChild(Make<Node>());
    parent->SetPosition(10, 20);
    parent->SetRotation(90);
    parent->SetScale(2);
    child->SetPosition(5, 0);
    // {0, 1} + {5, 0} = {5, 1}, doubled {10, 2}, turned clockwise {2, -10}, moved by {10, 20} to
    // {12, 10}.
    EXPECT_LT(Distance(child->LocalToGlobal({0, 1}), {12, 10}), 0.001f);
    EXPECT_LT(Distance(child->GlobalToLocal({12, 10}), {0, 1}), 0.001f);
}

TEST_F(Scene, NothingIsFreedBeforeTheFrameEnds) {
    const int before = Object::LiveCount();
    Node* parent = Show<Node>();
    const Weak<Node> child = parent->AddChild(Make<Node>());
    parent->RemoveFromParent();
    // Both nodes may still be used here; after Step the raw parent pointer dangles.
    EXPECT_EQ(child->Parent(), parent);
    Step();
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(Scene, ANodeWhoseConstructorFailsLeavesItsLayer) {
    struct Doomed : Sprite {
        Doomed() {
            // Joins the stage before the failure, so the unwinding has to take the half-built node
            // out again.
            Stage::Instance().AddChild(this);
            SetElementByName("no such element");
        }
    };
    EXPECT_THROW(Make<Doomed>(), std::runtime_error);
    EXPECT_EQ(Stage::Instance().ChildCount(), 0);
}

TEST_F(Scene, ADamagedAtlasIsNamed) {
    const std::string png = Device().Resources().Read("Atlases/ui.png");
    // The JSON parses but gives a size of one number; the picture keeps its signature and loses
    // its second half.
    const std::pair<std::string, std::string> cases[] = {
        {"Atlases/ui.json", R"({"elements": {"a": {"size": [1]}}})"},
        {"Atlases/ui.png", png.substr(0, png.size() / 2)},
    };
    for (const auto& [path, bytes] : cases) {
        Device().Resources().Put(path, bytes);
        try {
            Stage::Atlases().LoadAtlas("ui");
            ADD_FAILURE() << path;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "damaged resource: " + path);
        }
    }
}

}  // namespace
}  // namespace QorLib
