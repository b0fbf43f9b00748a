#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "data/account_model.h"
#include "data/player_prefs_manager.h"

namespace Game {

/// The local player's account, with the progress that goes with it, and the other people in the room.
class AccountManager : public Singleton<AccountManager> {
public:
    /// Whether somebody has logged in.
    static bool HasMine() { return Exists() && Instance()._mine; }
    /// Raises an error before the login.
    static const AccountModel& Mine();
    /// Logs in and loads that player's progress, dropping whatever was not saved.
    static void SetMe(AccountModel account);
    /// Logs in as a new guest, whose progress is the device's.
    static void SetMeToDefault();

    static AccountModel CreateAi(std::string nickname);
    /// Another player's or the local one's; null for an unknown id.
    static const AccountModel* GetAccount(const std::string& userId);

    /// The local player included.
    int Count() const { return static_cast<int>(_others.size()) + 1; }
    /// Ignores the local player and computer players.
    void AddAccount(const AccountModel& account);
    void RemoveAccount(const std::string& userId) { _others.erase(userId); }
    void ClearOtherAccounts() { _others.clear(); }

private:
    std::optional<AccountModel> _mine;
    std::map<std::string, AccountModel> _others;
    PlayerPrefsManager _prefs;
};

}  // namespace Game
