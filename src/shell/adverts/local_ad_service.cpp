/*
 * Answers each request after a short timer and plays a video as a card on the stage. Primary
 * reports go out through a brief second thread, while secondary ones call the listener directly.
 * The card counts down by itself, and its end sets off the closing reports. Whether a video is
 * there to show is known by `_card` for a primary video and by `_isLoaded` for the secondary
 * service.
 */
#include "shell/adverts/local_ad_service.h"

#include <thread>

#include "display/color_squares.h"
#include "display/font_label_factory.h"
#include "framework/i18n.h"
#include "framework/qor_timer.h"
#include "scene/stage.h"

namespace Game {
namespace {

constexpr float AnswerSeconds = 0.1f;

// The join holds the caller until the report has returned, so a report may capture locals by
// reference. It must not wait for the calling thread, or neither would go on.
void ReportFromAnotherThread(const Callback& report) { std::thread(report).join(); }

}  // namespace

/// Covers the whole game and takes its touches until the time is up.
class LocalAdService::Card final : public QorButton {
public:
    explicit Card(Callback onEnd) : _onEnd(std::move(onEnd)) {
        SetHitRect(Rect::Centered(Stage::Width, Stage::Height));
        AddChild(ColorSquares::Black())->SetSize(Stage::Width, Stage::Height);
        AddChild(FontLabelFactory::Default(I18N::Translate("VideoRewards"), Constants::FontSize48, GameColors::White))
            ->SetY(60);
        _countdown = AddChild(FontLabelFactory::CreateCursedTimer(std::to_string(_secondsLeft), Constants::FontSize60,
                                                                  GameColors::Yellow));
        _countdown->SetY(-40);
        Hold(QorTimer::RepeatTime([this] { CountDown(); }, 1000));
        // Joins the stage last, with its contents in place, and as the topmost child it is offered
        // touches before the rest of the game.
        Stage::Instance().AddChild(this);
    }

private:
    void CountDown() {
        // From 3, two ticks show 2 and 1, and the third ends the card.
        if (--_secondsLeft > 0) return _countdown->SetText(std::to_string(_secondsLeft));
        // The card is out of the scene before its end is reported.
        Dispose();
        _onEnd();
    }

    Callback _onEnd;
    int _secondsLeft = VideoSeconds;
    Ref<QorFontLabel> _countdown;
};

class LocalAdService::Video final : public IRewardedAd {
public:
    ~Video() override { _card.DisposeAndReset(); }

    bool CanShow() const override { return !_card; }

    void Show(Notices notices) override {
        // `_card` is kept after a showing, so a second Show on the same video is answered with
        // FailedToShow.
        if (!CanShow()) return ReportFromAnotherThread(notices.FailedToShow);
        // The notices are copied into the card because they are needed long after this call has
        // returned. The reward is reported before the closing.
        _card = Make<Card>([notices] {
            ReportFromAnotherThread(notices.Rewarded);
            ReportFromAnotherThread(notices.Closed);
        });
        ReportFromAnotherThread(notices.Opened);
    }

private:
    Ref<Card> _card;
};

void LocalAdService::Initialize(Callback onComplete) {
    AnswerShortly([onComplete = std::move(onComplete)] { ReportFromAnotherThread(onComplete); });
}

void LocalAdService::Load(const std::string&, std::function<void(std::shared_ptr<IRewardedAd>)> onResult) {
    AnswerShortly(
        [onResult = std::move(onResult)] { ReportFromAnotherThread([&] { onResult(std::make_shared<Video>()); }); });
}

void LocalAdService::Initialize(const std::string&, bool, IAdListener& listener) {
    AnswerShortly([&listener] { listener.OnInitializationComplete(); });
}

void LocalAdService::Load(const std::string& placement, IAdListener& listener) {
    AnswerShortly([this, placement, &listener] {
        // Set before the listener hears of it, so that a Show made from within the answer finds
        // the video. The one flag serves whatever placement is named.
        _isLoaded = true;
        listener.OnAdLoaded(placement);
    });
}

void LocalAdService::Show(const std::string& placement, IAdListener& listener) {
    // Taking the flag uses the video up: another Show fails until the next Load has been answered.
    if (!std::exchange(_isLoaded, false)) return listener.OnShowFailure(placement);
    _card = Make<Card>([placement, &listener] { listener.OnShowComplete(placement, ShowCompletionState::Completed); });
}

void LocalAdService::AnswerShortly(Callback answer) {
    _request = QorTimer::DelayTime(std::move(answer), AnswerSeconds);
}

}  // namespace Game
