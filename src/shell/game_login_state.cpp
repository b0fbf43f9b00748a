/*
 * Signs the player in behind a loading box, then checks the connection, fetches the game info and
 * shows what it calls for. The steps form a chain of callbacks, and `_gameInfo` carries the result
 * to `Finish`. The cover state is entered from one place, the loading box's close callback, so
 * each branch has to end by closing that box.
 */
#include "shell/game_login_state.h"

#include <algorithm>
#include <charconv>

#include "data/account_manager.h"
#include "framework/network.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "shell/game_cover_state.h"
#include "shell/popups/loading_popup.h"
#include "shell/popups/make_sure_popup.h"
#include "shell/popups/notify_popup.h"
#include "shell/qor_game_service.h"

namespace Game {
namespace {

constexpr int64_t ShortestLoginMs = 3000;

/// Without its trailing zeros, so that "1.2" and "1.2.0" compare equal.
std::optional<std::vector<uint64_t>> ParseVersion(std::string_view text) {
    std::vector<uint64_t> numbers;
    // The loop's own step skips the dot. An empty text or a dot at the end leaves `from_chars` no
    // digits, which fails the parse: "1.2" gives {1, 2}, "1." gives nothing.
    for (const char* next = text.data();; ++next) {
        const auto [stop, error] = std::from_chars(next, text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc{}) return std::nullopt;
        next = stop;
        if (next == text.data() + text.size()) break;
        if (*next != '.') return std::nullopt;
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

void OpenStorePage() {
    IHost& host = Platform::Instance().Host();
    if (const std::string url = host.StorePageUrl(); !url.empty()) host.OpenLink(url);
}

}  // namespace

bool GameLoginState::IsLessThanPublishedVersion(std::string_view installed, std::string_view published) {
    const auto ours = ParseVersion(installed);
    const auto theirs = ParseVersion(published);
    // Vectors compare number by number, so 1.9 is less than 1.10, and 1.2 is less than its longer
    // extension 1.2.1.
    return ours && theirs && *ours < *theirs;
}

void GameLoginState::OnEnter() {
    _loadingBox = LoadingPopup::CreateWithoutAccount("Loading");
    _loadingBox->Show(Guard([this] { Goto(Make<GameCoverState>(_game)); }));

    QorGameService::SignIn(Guard([this](std::optional<AccountModel> account) {
        account ? AccountManager::SetMe(std::move(*account)) : AccountManager::SetMeToDefault();
        Hold(InternetUtils::CheckConnection([this](const std::string& host) { OnConnectionChecked(!host.empty()); }));
    }));
}

void GameLoginState::OnConnectionChecked(bool isOnline) {
    // Offline `_gameInfo` stays empty, so `Finish` goes straight to closing the box.
    if (!isOnline) return NotifyPopup::ShowNotConnected(Guard([this] { FinishInTime(); }));

    Hold(QorGameService::LoadGameInfo([this](std::optional<GameInfoModel> gameInfo) {
        _gameInfo = std::move(gameInfo);
        FinishInTime();
    }));
}

void GameLoginState::FinishInTime() {
    // After 1200 ms it waits another 1800; after 5000 the difference is negative and becomes 0.
    Delay(&GameLoginState::Finish, std::max<int64_t>(0, ShortestLoginMs - Duration()));
}

void GameLoginState::Finish() {
    if (_gameInfo) {
        const std::string news = _gameInfo->GetLocalNews(PlayerPrefsManager::Language());
        if (!news.empty()) Make<NotifyPopup>(news)->Show();
        if (IsLessThanPublishedVersion(Platform::Instance().Host().Version(), _gameInfo->publishedVer)) {
            // Returns with the loading box still open; it closes once the question has closed,
            // whatever the answer.
            return OfferUpgrade();
        }
    }
    _loadingBox->Close();
}

void GameLoginState::OfferUpgrade() {
    Make<MakeSurePopup>(I18N::Translate("DoUWantToUpgrade"), OpenStorePage)->Show(Guard([this] {
        _loadingBox->Close();
    }));
}

}  // namespace Game
