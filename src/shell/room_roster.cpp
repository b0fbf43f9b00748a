/*
 * Decides from a message's topic who may send it. The topic is cut at the first tank suffix to get
 * the owner's id, and while the owner's player is present, only that player is heard; otherwise
 * the master speaks. Clock messages and damage to computer tanks are exceptions, open to any
 * sender. The cut is reliable for seated players because the constructor seats no id that contains
 * the suffix.
 */
#include "shell/room_roster.h"

#include <algorithm>

#include "data/constants.h"
#include "data/remote_message.h"

namespace Game {
namespace {

/// A tank's topic is its pilot's id and this. The topics of its turret and its ammunition begin with the tank's.
constexpr std::string_view TankSuffix = "_T";

}  // namespace

RoomRoster::RoomRoster(const std::vector<RoomPlayer>& players) {
    for (const RoomPlayer& player : players) {
        // A missing id becomes an empty one, which IsUsableId refuses.
        const AccountModel account{.userId = player.Properties.GetString(UuidProperty).value_or(""),
                                   .nickname = player.Properties.GetString(NicknameProperty).value_or("")};
        // Of two players with the same id, the earlier in the list gets the seat.
        if (IsUsableId(account.userId) && !account.IsAi() && !FindSeat(account.userId)) {
            _seats.push_back({player.Id, account});
        }
    }
}

bool RoomRoster::HasSeat(int playerId) const { return std::ranges::count(_seats, playerId, &Seat::PlayerId) > 0; }

bool RoomRoster::Authorises(const RoomEvent& event, const RemoteMessage& message,
                            const std::vector<RoomPlayer>& present) const {
    using enum RemoteMessageType;
    if (message.Type == GameDurationSyncRequest || message.Type == GameDurationSyncReturn) return true;

    const std::string topicId = message.Data.GetString(RemoteMessage::DispatchTopic).value_or("");
    const size_t suffixAt = topicId.find(TankSuffix);
    if (suffixAt == std::string::npos) return event.IsFromMaster;

    const AccountModel owner{.userId = topicId.substr(0, suffixAt)};
    // A computer tank is hurt by what the shooter's device sees.
    const bool isDamage = message.Type == TankMainOperating || message.Type == TankMainExplode;
    // The rest of the topic must be the suffix alone: for a computer's id c1, "c1_T" passes here,
    // while "c1_Tx" goes on to the checks below.
    if (isDamage && owner.IsAi() && topicId.substr(suffixAt) == TankSuffix) return true;

    const Seat* seat = FindSeat(owner.userId);
    const bool isDrivenByPlayer = seat && std::ranges::count(present, seat->PlayerId, &RoomPlayer::Id) > 0;
    // If player 3 holds the seat, only sender 3 is heard; once 3 has left the room, only the
    // master is.
    return isDrivenByPlayer ? event.SenderId == seat->PlayerId : event.IsFromMaster;
}

bool RoomRoster::IsUsableId(std::string_view userId) {
    return !userId.empty() && userId.find(TankSuffix) == std::string_view::npos && userId != Constants::ToAllTopicId &&
           userId != Constants::QorGameTopicId;
}

const RoomRoster::Seat* RoomRoster::FindSeat(std::string_view userId) const {
    const auto found = std::ranges::find_if(_seats, [&](const Seat& seat) { return seat.Account.userId == userId; });
    // The pointer leads into _seats, so it is good only until the vector changes.
    return found == _seats.end() ? nullptr : &*found;
}

}  // namespace Game
