/*
 * Only LoadGameInfo reaches for the network; the other two settle their answer on the spot. A
 * document that is absent, empty or cannot be decoded reaches the caller as the same empty
 * optional, so there is one case to handle.
 */
#include "shell/qor_game_service.h"

#include "data/save_game_model.h"
#include "framework/network.h"
#include "platform/host.h"
#include "platform/platform.h"

namespace Game {
namespace {

std::optional<GameInfoModel> Decode(const std::optional<std::string>& body) {
    if (!body || body->empty()) return std::nullopt;
    try {
        return GameInfoModel::FromSecuredDataString(*body);
    } catch (const std::exception&) {
        return std::nullopt;  // A hotel's sign-in page, say. The game starts without news.
    }
}

}  // namespace

void QorGameService::SignIn(const std::function<void(std::optional<AccountModel>)>& onResult) {
    if (onResult) onResult(std::nullopt);
}

void QorGameService::Save(const SaveGameModel* save, const std::function<void(GameResult)>& onRefused) {
    // A save that passes gets no call at all, so silence means acceptance.
    if (onRefused && !(save && save->IsBelongToMe())) onRefused(GameResult::SaveGameModelError);
}

Handle QorGameService::LoadGameInfo(std::function<void(std::optional<GameInfoModel>)> onResult) {
    const std::string url = Platform::Instance().Host().GameInfoUrl();
    // Here the callback runs inside this call and the handle is empty. It is called unchecked, so
    // it must hold a function.
    if (url.empty()) {
        onResult(std::nullopt);
        return {};
    }
    return NetworkLoaderService::LoadString(
        url, [onResult = std::move(onResult)](const std::optional<std::string>& body) { onResult(Decode(body)); });
}

}  // namespace Game
