/*
 * Tells guests from registered players and describes an account as text; a guest id counts even on
 * a signed-in device.
 */
#include "data/account_model.h"

#include <fmt/core.h>

#include "platform/host.h"
#include "platform/platform.h"

namespace Game {

bool AccountModel::IsGuest() const {
    return !Platform::Instance().Host().IsAuthenticated() || userId.starts_with(GuestPrefix);
}

std::string AccountModel::ToString() const { return fmt::format("UserId[{}]\nNickname[{}]", userId, nickname); }

}  // namespace Game
