/*
 * Tests the dialogs by their timing, by what they show and by how often they report their closing.
 * Open shows a popup and adds each closing report to _closings, which all popups of a test share.
 * No frame passes inside Open, so the counts that follow start with the first frame of the
 * opening. At 60 frames a second, an opening or closing of 11 frames takes a little under 200 ms.
 */
#include "data/player_prefs_manager.h"
#include "display/shown_labels.h"
#include "framework/game_camera.h"
#include "scene/atlas.h"
#include "shell/popups/actor_dialog.h"
#include "shell/popups/base_video_rewards_popup.h"
#include "shell/popups/loading_popup.h"
#include "shell/popups/make_sure_popup.h"
#include "shell/popups/mission_notify_popup.h"
#include "shell/popups/notify_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/set_language_popup.h"
#include "shell/shell_test.h"

namespace Game {
namespace {

class Popups : public ShellTest {
protected:
    Popups() { EnterBlank(); }

    template <class T, class... Arguments>
    Ref<T> Open(Arguments&&... arguments) {
        const auto popup = Make<T>(std::forward<Arguments>(arguments)...);
        popup->Show([this] { ++_closings; });
        return popup;
    }

    int _closings = 0;
    GameCamera _camera{Constants::Proportion, {Stage::Width, Stage::Height}};
};

TEST_F(Popups, ADialogOpensAndClosesInElevenFramesEach) {
    const auto dialog = Open<LoadingPopup>();
    // Compared exactly, so the animation has to end on 1 itself and not merely close to it.
    EXPECT_EQ(FramesUntil([&] { return dialog->ScaleX() == 1 && dialog->Alpha() == 1; }), 11);
    dialog->Close();
    EXPECT_EQ(FramesUntil([&] { return dialog->IsDisposed(); }), 11);
    EXPECT_EQ(_closings, 1);
}

TEST_F(Popups, ClosingEarlyOrAgainStillReportsOnce) {
    const auto dialog = Open<LoadingPopup>();
    Step(3);
    dialog->Close();
    Step();
    dialog->Close();
    // A full closing takes 11 frames and one has passed, so a fresh start or a closing from full
    // size would leave 10 or more. Fewer means that it went on from the size reached in three
    // frames.
    EXPECT_LT(FramesUntil([&] { return dialog->IsDisposed(); }), 10);
    dialog->Close();
    Step(20);
    EXPECT_EQ(_closings, 1);
}

TEST_F(Popups, TheDimBlocksTouchesUntilTheLastDialogHasGoneHoweverItLeaves) {
    int taps = 0;
    const auto below = Make<QorButton>();
    below->SetHitRect(Rect::Centered(Stage::Width, Stage::Height));
    Root().AddChildAtIndex(below, 0);
    const Handle counting = below->SignalRelease.Connect([&] { ++taps; });
    // Taps far from the centre, where no dialog lies, and tells by the counter whether the button
    // underneath was released.
    const auto reachesBelow = [&] {
        const int before = taps;
        Tap({350, 630});
        return taps > before;
    };

    Open<NotifyPopup>("a notice dims nothing");
    EXPECT_TRUE(reachesBelow());
    const auto first = Open<LoadingPopup>();
    const auto second = Open<LoadingPopup>();
    first->Close();
    Step(20);
    EXPECT_FALSE(reachesBelow());
    // Disposed without being closed, the dialog must still take the dim with it, but it reports
    // nothing: the one closing counted below is that of the first dialog.
    second->Dispose();
    EXPECT_TRUE(reachesBelow());
    EXPECT_FALSE(PopupManager::Instance().HasModalPopup());
    EXPECT_EQ(_closings, 1);
}

TEST_F(Popups, ANoticeCountsItsTimeFromTheEndOfItsOpening) {
    const auto notice = Open<NotifyPopup>("Hello", 1000);
    // 12 frames pass before the time starts to run, and 60 frames are the 1000 ms asked for.
    EXPECT_EQ(FramesUntil([&] { return notice->IsClosing(); }), 12 + 60);
    EXPECT_TRUE(WaitUntil([&] { return _closings == 1; }, 250));
}

TEST_F(Popups, TheLoadingDotsRunToSixAndStartOver) {
    Open<LoadingPopup>("Wait");
    Step(12);
    // The dots are a label of their own, drawn last. With no dots there is nothing of it to show,
    // so the last label is then the text itself. The cycle has seven steps of 6 frames, 42 in all.
    for (const char* dots : {".", "..", "...", "....", ".....", "......", "Wait", "."}) {
        EXPECT_EQ(ShownLabels().back().Text, dots);
        Step(6);
    }
}

TEST_F(Popups, AQuestionIsAnsweredOnce) {
    for (const std::string answer : {"Yes", "No"}) {
        std::string heard;
        const auto question = Open<MakeSurePopup>(
            "Sure?", [&] { heard += "Yes"; }, [&] { heard += "No"; });
        Step(12);
        // The second and third taps land on a question already answered, and must add nothing to
        // what was heard.
        for (const std::string& tapped : {answer, answer, std::string(answer == "Yes" ? "No" : "Yes")})
            TapLabel(tapped);
        EXPECT_TRUE(WaitUntil([&] { return question->IsDisposed(); }, 100));
        EXPECT_EQ(heard, answer);
    }
}

TEST_F(Popups, OnlyAConfirmedChangeOfLanguageCounts) {
    using enum AvailableLanguage;
    // The order matters, since each row starts with the language the row before has left. The
    // first picks the language already in use and the second is cancelled, so neither counts; the
    // last returns to English from Chinese and does.
    const std::tuple<const char*, const char*, AvailableLanguage, int> cases[] = {
        {"ENGLISH", "OK", EnUs, 0},  {"繁體中文", "Cancel", EnUs, 0}, {"繁體中文", "OK", ZhTw, 1},
        {"简体中文", "OK", ZhCn, 1}, {"ENGLISH", "OK", EnUs, 1},
    };
    for (const auto& [row, answer, language, expectedChanges] : cases) {
        int changes = 0;
        const auto chooser = Open<SetLanguagePopup>([&] { ++changes; });
        Step(12);
        TapLabel(row);
        // Looked up anew in each row, because the button is labelled in the language of that
        // moment.
        TapLabel(I18N::Translate(answer));
        EXPECT_TRUE(WaitUntil([&] { return chooser->IsDisposed(); }, 250));
        EXPECT_EQ(PlayerPrefsManager::Language(), language) << row;
        EXPECT_EQ(changes, expectedChanges) << row;
    }
}

TEST_F(Popups, TheMissionBannerDriftsFiftyPointsAndLeavesToTheLeft) {
    const auto banner = Open<MissionNotifyPopup>("MISSION 7");
    const Node& label = *banner->Children().back();
    EXPECT_GT(label.X(), Stage::HalfWidth);
    ASSERT_TRUE(WaitUntil([&] { return label.X() <= 30; }));
    const float start = label.X();
    Wait(1500);
    EXPECT_NEAR(start - label.X(), 50, 1);
    EXPECT_TRUE(WaitUntil([&] { return label.X() < -Stage::HalfWidth; }, 500));
    EXPECT_TRUE(WaitUntil([&] { return _closings == 1; }, 1500));
}

TEST_F(Popups, ASpeechIsTypedByWholeCharactersAndHeldForReading) {
    Stage::Atlases().LoadAtlas("actors");
    Open<ActorDialog>(std::vector<std::string>{"A中文", "", "Bye"}, "hero", true);
    ASSERT_TRUE(WaitUntil([&] { return Shows("A"); }));
    Step();
    EXPECT_TRUE(Shows("A中"));
    Step();
    // The whole text has to stay for about 124 frames, a little over two seconds. Each Chinese
    // character takes three bytes in UTF-8, so typing byte by byte would have shown broken text in
    // the steps above.
    EXPECT_NEAR(FramesUntil([&] { return !Shows("A中文"); }), 1 + 3 + 120, 1);
    // The empty line between the two must not hold up the speech.
    EXPECT_TRUE(WaitUntil([&] { return Shows("Bye"); }));
    EXPECT_TRUE(WaitUntil([&] { return _closings == 1; }, 3000));
}

TEST_F(Popups, ARewardPanelSlidesUpAndLeavesAfterItsReward) {
    // Starts below its target and makes the button public, so that the test can finish a video
    // without playing one.
    struct Panel final : BaseVideoRewardsPopup {
        Panel() {
            VideoRewardsBtn = AddChild(VideoRewardsButton::CreateDefault());
            SetY(-900);
            TargetY = -333.333f;
        }
        using BaseVideoRewardsPopup::VideoRewardsBtn;
    };
    int rewards = 0;
    const auto panel = Open<Panel>();
    panel->OnVideoFinished([&] { ++rewards; });
    EXPECT_TRUE(WaitUntil([&] { return panel->Y() == -333.333f; }, 1000));
    panel->VideoRewardsBtn->InvokeAdFinishedCallback();
    EXPECT_TRUE(WaitUntil([&] { return _closings == 1; }, 500));
    panel->VideoRewardsBtn->InvokeAdFinishedCallback();
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace Game
