/*
 * Steps clips and effects through engine frames, and a camera through hand-fed milliseconds, and
 * compares what they show. The Clips fixture registers its images first, because a clip is put
 * together from the atlas by name prefix.
 */
#include "framework/game_camera.h"
#include "framework/qor_movie_clip.h"
#include "scene/atlas.h"
#include "support/engine_test.h"

namespace QorLib {
namespace {

class Clips : public EngineTest {
protected:
    Clips() {
        // The gap at 0003 ends the clip: its indexes run from 0 to 2, and 0004 is not reached.
        for (const char* name : {"clip0000", "clip0001", "clip0002", "clip0004"}) {
            Stage::Atlases().AddImage(name, {1, 1, {0, 0, 0, 0}});
        }
    }

    std::string Watch(const QorMovieClip& clip, int frames) {
        std::string shown;
        for (; frames > 0; --frames) {
            Step();
            shown += std::to_string(clip.CurrentFrameIndex());
        }
        return shown;
    }
};

TEST_F(Clips, StepLoopWaitAndStop) {
    const auto clip = Make<QorMovieClip>("clip", true);
    EXPECT_EQ(Watch(*clip, 4), "1201");
    clip->SetDelayFrames(1);
    clip->IsReverse = true;
    // A delay of 1 holds a picture for two steps; going backwards, 0 wraps to 2.
    EXPECT_EQ(Watch(*clip, 6), "002211");
    clip->GotoAndStop(7);
    EXPECT_EQ(Watch(*clip, 4), "2222");
}

TEST_F(Clips, AnEffectEndsItselfAndMayTakeItsLayerWithIt) {
    const int before = Object::LiveCount();
    int calls = 0;
    Node* layer = Show<QorContainer>();
    for (int i = 0; i < 2; ++i) {
        layer->AddChild(EffectFactory::Generate("clip", {}, [&](QorMovieClip& effect) {
            ++calls;
            EXPECT_EQ(effect.Parent(), nullptr);
            // The first effect to end takes the second down with the layer, so the second must not
            // call back.
            layer->Dispose();
        }));
    }
    layer->AddChild(EffectFactory::GenerateLoop("clip", {}))->RemoveFromParent();
    Step();
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Object::LiveCount(), before);
}

using Camera = EngineTest;

TEST_F(Camera, FollowsWithinTheSceneAndShakesForTheLongerTime) {
    GameCamera camera(0.562f, {720, 1280});
    const auto scene = Show<QorContainer>();
    const auto focus = Make<FocusObject>(Vector2{0, 5000});
    camera.SceneRoot = scene;
    camera.FocusObject = focus;
    camera.SetSceneEdgeLength(2000, 3000, 0.1f);
    camera.FocusImmediately();
    camera.Update(16);
    // The focus is held inside the scene: x at 720 / 2 = 360, y at 3000 - 1280 / 2 = 2360.
    EXPECT_EQ(scene->GetPosition(), (Vector2{-360, -2360}));
    EXPECT_FALSE(camera.IsInCamera({720, 2360}));

    focus->Position.x = 1360;
    camera.Update(16);
    // One update covers a tenth of the distance: 360 + 0.1 * (1360 - 360) = 460.
    EXPECT_EQ(camera.Center().x, 460);

    focus->Dispose();
    camera.Shake(500);
    // If this replaced the longer shake, the second update below would already find the scene at
    // rest.
    camera.Shake(100);
    camera.Update(400);
    camera.Update(400);
    EXPECT_NE(scene->GetPosition(), -camera.Center());
    camera.Update(16);
    EXPECT_EQ(scene->GetPosition(), -camera.Center());
}

TEST_F(Camera, BarsCoverWhatTheViewLeavesOver) {
    Stage::Atlases().LoadImage("img_blackSquare");
    EXPECT_EQ(GameCamera(0.562f, {720, 1280}).ResolutionMaskLayer().ChildCount(), 0);
    const GameCamera tall(0.562f, {720, 1440});
    // 720 / 0.562 is 1281.1, rounded up; the lower bar then starts from half of 1282.
    EXPECT_EQ(tall.Height(), 1282);
    ASSERT_EQ(tall.ResolutionMaskLayer().ChildCount(), 2);
    EXPECT_EQ(tall.ResolutionMaskLayer().Children()[1]->Y(), 641);
}

}  // namespace
}  // namespace QorLib
