/*
 * Tests how rewarded videos are loaded, shown and paid for, while the test itself steps the
 * frames. Two scripted services take part: one answers from threads of its own, the other stays
 * silent until the test speaks through the listener it recorded. A test wraps a service in a
 * provider and the provider in a manager, then shows videos through the manager or by tapping the
 * button. Counted frames tell how long a provider pauses before it asks again, and _steps keeps
 * the order in which the button's callbacks ran.
 */
#include <thread>

#include "framework/i18n.h"
#include "shell/adverts/ad_providers_manager.h"
#include "shell/adverts/primary_ad_manager.h"
#include "shell/adverts/secondary_ad_manager.h"
#include "shell/adverts/video_rewards_button.h"
#include "shell/shell_test.h"

namespace Game {
namespace {

/// Unlike the local service, it answers while the frames go on.
struct ThreadedService final : IPrimaryAdService {
    struct Video final : IRewardedAd {
        explicit Video(bool fails) : Fails(fails) {}

        // A thread that has finished stays joinable until it is joined, so this video counts as
        // used up from its first Show on, even after it has ended.
        bool CanShow() const override { return !Playing.joinable(); }
        void Show(Notices notices) override {
            Playing = std::jthread([this, notices] {
                if (Fails) return notices.FailedToShow();
                for (const Callback& notice : {notices.Opened, notices.Rewarded, notices.Closed}) notice();
            });
        }

        const bool Fails;
        std::jthread Playing;
    };

    void Initialize(Callback onComplete) override { Answering = std::jthread(onComplete); }
    // Assigning to Answering joins the thread it held before. The caller must therefore not be
    // running on that thread: a Load made from inside onComplete would wait for itself.
    void Load(const std::string&, std::function<void(std::shared_ptr<IRewardedAd>)> onResult) override {
        ++Loads;
        Answering = std::jthread(onResult, FailsToLoad ? nullptr : std::make_shared<Video>(FailsToShow));
        if (FailsToLoad) Answering.join();  // So that the pause before the next try can be measured.
    }

    bool FailsToLoad = false;
    bool FailsToShow = false;
    int Loads = 0;
    std::jthread Answering;
};

struct SilentService final : ISecondaryAdService {
    void Initialize(const std::string&, bool, IAdListener& listener) override { Note("initialize", listener); }
    void Load(const std::string&, IAdListener& listener) override { Note("load", listener); }
    void Show(const std::string&, IAdListener& listener) override { Note("show", listener); }

    void Note(const char* request, IAdListener& listener) {
        Request = request;
        Listener = &listener;
    }

    std::string Request;
    // Null until the first request arrives, so a test has to see a request before it answers.
    IAdListener* Listener = nullptr;
};

class Adverts : public ShellTest {
protected:
    Adverts() { EnterBlank(); }

    // Each frame in which the condition fails also sleeps a millisecond of real time. Otherwise
    // the frames could use up the whole limit before the other thread has had its turn.
    template <class Condition>
    bool WaitForThread(Condition condition) {
        return WaitUntil(
            [&] { return condition() || (std::this_thread::sleep_for(std::chrono::milliseconds(1)), false); }, 100'000);
    }

    Ref<VideoRewardsButton> ShowButton() {
        const auto note = [this](const char* step) { return [this, step] { _steps += step; }; };
        const auto button = Show<VideoRewardsButton>();
        button->OnStartQueryAd(note("query "))
            .OnNoNetwork(note("offline "))
            .OnVideoNotReady(note("none "))
            .OnPlayingAdMovie(note("playing "))
            .OnAdFinished(note("reward "));
        return button;
    }

    std::string _steps;
};

TEST_F(Adverts, ThePrimaryProviderSurvivesFailuresReportedFromOtherThreads) {
    auto owned = std::make_unique<ThreadedService>();
    ThreadedService& service = *owned;
    service.FailsToLoad = service.FailsToShow = true;
    AdProvidersManager adverts({Make<PrimaryAdManager>(std::move(owned), "unit")});
    ASSERT_TRUE(WaitForThread([&] { return service.Loads == 1; }));
    EXPECT_FALSE(adverts.Show({}));
    service.FailsToLoad = false;
    // 600 frames are ten seconds. FramesUntil gives up at 1000, so a provider that never tried
    // again would fail here too.
    EXPECT_NEAR(FramesUntil([&] { return service.Loads == 2; }), 600, 2);

    ASSERT_TRUE(WaitForThread([&] { return adverts.IsReadyToShow(); }));
    // The video already loaded copied the flag when it was made, so it still fails; only the next
    // one will play.
    service.FailsToShow = false;
    EXPECT_TRUE(adverts.Show([] { ADD_FAILURE() << "a video that failed has paid"; }));
    ASSERT_TRUE(WaitForThread([&] { return adverts.IsReadyToShow(); }));

    Device().Web().IsOnline = true;
    ShowButton();
    Tap({});
    EXPECT_TRUE(WaitForThread([&] { return _steps == "query playing reward " && adverts.IsReadyToShow(); })) << _steps;
}

TEST_F(Adverts, TheSecondaryProviderRetriesEveryStepAndPaysOnlyForAWholeVideo) {
    const std::string placement = SecondaryAdManager::RewardAdId;
    auto owned = std::make_unique<SilentService>();
    SilentService& service = *owned;
    AdProvidersManager adverts({Make<SecondaryAdManager>(std::move(owned), "game")});
    // Forgets the last request first, so that a repeated one counts as new. A result of 1 means
    // the provider asked in the very next frame.
    const auto framesUntil = [&](const char* request) {
        service.Request.clear();
        return FramesUntil([&] { return service.Request == request; });
    };
    int rewards = 0;
    // Needs a load request that is still unanswered. Once shown, the video is spent, so the
    // provider must stop being ready at once.
    const auto loadAndShow = [&] {
        service.Listener->OnAdLoaded(placement);
        EXPECT_TRUE(adverts.Show([&] { ++rewards; }));
        EXPECT_FALSE(adverts.IsReadyToShow());
    };

    ASSERT_EQ(framesUntil("initialize"), 1);
    service.Listener->OnInitializationFailed();
    EXPECT_EQ(framesUntil("initialize"), 600);
    service.Listener->OnInitializationComplete();
    EXPECT_EQ(framesUntil("load"), 1);
    service.Listener->OnAdFailedToLoad(placement);
    EXPECT_EQ(framesUntil("load"), 600);
    loadAndShow();
    service.Listener->OnShowFailure(placement);
    EXPECT_EQ(framesUntil("load"), 600);

    // The rewards add up over both rounds: 0 after the skipped video, which also shows that the
    // failed one before paid nothing, then 1 after the completed one. The completion of another
    // placement comes first in each round and must neither pay nor end the show.
    for (const auto ending : {ShowCompletionState::Skipped, ShowCompletionState::Completed}) {
        loadAndShow();
        service.Listener->OnShowComplete("another", ShowCompletionState::Completed);
        service.Listener->OnShowComplete(placement, ending);
        EXPECT_EQ(rewards, ending == ShowCompletionState::Completed ? 1 : 0);
        EXPECT_EQ(framesUntil("load"), 1);
    }
}

TEST_F(Adverts, TheLocalServicePlaysForBothProvidersAndLoadsAgain) {
    AdProvidersManager& adverts = AdProvidersManager::Instance();
    std::vector<bool> cameOnFrameThread;
    const auto onReward = [&, frameThread = std::this_thread::get_id()] {
        cameOnFrameThread.push_back(std::this_thread::get_id() == frameThread);
    };
    Wait(500);
    EXPECT_TRUE(adverts.Show(onReward));
    EXPECT_TRUE(adverts.Show(onReward));
    // Each of the two providers had one video ready, so a third request finds none.
    EXPECT_FALSE(adverts.Show(onReward));
    Wait(3500);
    // The first payment arrives on a thread of the service and the second on the frame thread, so
    // a reward callback can't count on running between frames.
    EXPECT_EQ(cameOnFrameThread, (std::vector{false, true}));
    EXPECT_TRUE(adverts.Show({})) << "and the game may quit in the middle of it";
}

TEST_F(Adverts, TheButtonSaysWhyThereIsNoVideoAndThenWorksAgain) {
    const AdProvidersManager nothingToShow({});
    ShowButton();
    for (const auto& [isOnline, notice] : {std::pair{false, "InternetNotConnected"}, {true, "VideoIsPreparing"}}) {
        Device().Web().IsOnline = isOnline;
        Tap({});
        Wait(1000);
        EXPECT_TRUE(Shows(I18N::Translate(notice)));
        // Tapped while the notice is still up, this must add nothing to _steps: four taps give
        // only two queries.
        Tap({});
        Wait(1600);
    }
    EXPECT_EQ(_steps, "query offline query none ");
}

}  // namespace
}  // namespace Game
