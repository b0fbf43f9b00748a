#pragma once

#include <functional>
#include <optional>

#include "core/handle.h"
#include "data/account_model.h"
#include "data/game_info_model.h"
#include "data/game_result.h"

namespace Game {
struct SaveGameModel;
}

/// The publisher's side of the game. It keeps neither accounts nor saves: everybody plays as a guest.
namespace Game::QorGameService {

/// Answers before it returns, with no account.
void SignIn(const std::function<void(std::optional<AccountModel>)>& onResult);

/// Sends nothing anywhere, but refuses a save that is missing or somebody else's.
void Save(const SaveGameModel* save, const std::function<void(GameResult)>& onRefused);

/// Answers once, while the handle is kept: with nothing when there is no address, no document or a damaged one.
Handle LoadGameInfo(std::function<void(std::optional<GameInfoModel>)> onResult);

}  // namespace Game::QorGameService
