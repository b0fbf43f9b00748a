#pragma once

#include <optional>
#include <string_view>

#include "data/game_info_model.h"
#include "framework/state.h"

namespace Game {

class LoadingPopup;
class QorGame;

/// Behind the loading box: signs in, and when online shows the news and offers a newer version. The cover follows when
/// the box has closed.
class GameLoginState final : public State {
public:
    explicit GameLoginState(QorGame& game) : _game(game) {}

    /// Number by number, where a missing number is 0. False when either is anything but numbers joined by dots.
    static bool IsLessThanPublishedVersion(std::string_view installed, std::string_view published);

private:
    void OnEnter() override;

    void OnConnectionChecked(bool isOnline);
    void FinishInTime();
    void Finish();
    void OfferUpgrade();

    QorGame& _game;
    Ref<LoadingPopup> _loadingBox;
    std::optional<GameInfoModel> _gameInfo;
};

}  // namespace Game
