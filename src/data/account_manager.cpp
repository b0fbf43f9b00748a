/*
 * Holds the player's own account and those of others met in play, and makes guest and computer
 * accounts with a prefixed random id. Mine throws until SetMe has run, so callers that may come
 * earlier check HasMine.
 */
#include "data/account_manager.h"

#include "framework/qor_log.h"
#include "framework/random_utils.h"

namespace Game {
namespace {

AccountModel CreateAccount(std::string_view prefix, std::string nickname) {
    return {.userId = std::string(prefix) + RandomUtils::NewGuid(), .nickname = std::move(nickname)};
}

}  // namespace

const AccountModel& AccountManager::Mine() {
    if (!HasMine()) throw QorLog::Error("AccountManager", "nobody has logged in");
    return *Instance()._mine;
}

void AccountManager::SetMe(AccountModel account) {
    Instance()._mine = std::move(account);
    // The preferences are reset with each change of account, so none carry over to the next
    // player.
    Instance()._prefs.Reset();
}

void AccountManager::SetMeToDefault() { SetMe(CreateAccount(AccountModel::GuestPrefix, I18N::Translate("Guest"))); }

AccountModel AccountManager::CreateAi(std::string nickname) {
    return CreateAccount(AccountModel::AiPrefix, std::move(nickname));
}

const AccountModel* AccountManager::GetAccount(const std::string& userId) {
    const auto& others = Instance()._others;
    if (const auto found = others.find(userId); found != others.end()) return &found->second;
    return HasMine() && Mine().userId == userId ? &Mine() : nullptr;
}

void AccountManager::AddAccount(const AccountModel& account) {
    // A known id is overwritten with the newer data. Computer accounts are not stored, so
    // GetAccount does not find them among the others.
    if (account != _mine && !account.IsAi()) _others[account.userId] = account;
}

}  // namespace Game
