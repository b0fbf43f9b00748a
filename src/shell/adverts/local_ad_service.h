#pragma once

#include "core/object.h"
#include "shell/adverts/advert_services.h"

namespace Game {

/// Plays the part of an advert network, as either service. Its video is a plain card that counts down.
///
/// As the primary service it reports from another thread, as networks do. It keeps game time and the frame waits for
/// each report, so the same touches still give the same game.
class LocalAdService final : public IPrimaryAdService, public ISecondaryAdService {
public:
    static constexpr int VideoSeconds = 3;

    ~LocalAdService() override { _card.DisposeAndReset(); }

    void Initialize(Callback onComplete) override;
    void Load(const std::string& adUnitId, std::function<void(std::shared_ptr<IRewardedAd>)> onResult) override;

    void Initialize(const std::string& gameId, bool isTestMode, IAdListener& listener) override;
    void Load(const std::string& placement, IAdListener& listener) override;
    void Show(const std::string& placement, IAdListener& listener) override;

private:
    class Card;
    class Video;

    void AnswerShortly(Callback answer);

    Handle _request;
    bool _isLoaded = false;
    Ref<Card> _card;
};

}  // namespace Game
