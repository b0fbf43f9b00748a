#pragma once

#include <string>
#include <string_view>

#include "data/serializable.h"

namespace Game {

/// A player, human or computer.
struct AccountModel : QorAbstractSerializable<AccountModel> {
    static constexpr std::string_view GuestPrefix = "_GuEsT*UuId_";
    static constexpr std::string_view AiPrefix = "_aI*UuId_";

    std::string userId;
    std::string nickname;

    bool IsAi() const { return userId.starts_with(AiPrefix); }
    /// On a device that is not signed in, everybody is.
    bool IsGuest() const;

    std::string ToString() const;
    bool operator==(const AccountModel&) const = default;
    /// Sorts by descending id.
    bool operator<(const AccountModel& other) const { return other.userId < userId; }
};

}  // namespace Game
