#pragma once

#include <string>
#include <vector>

#include "data/account_model.h"
#include "platform/room_service.h"

namespace Game {

struct RemoteMessage;

/// Who plays in an online battle, and so who may speak for what. It is drawn up once, when the room closes: whatever a
/// player claims to be after that changes nothing.
class RoomRoster {
public:
    // The properties that every player brings into a room.
    static constexpr std::string_view UuidProperty = "uuid";
    static constexpr std::string_view NicknameProperty = "nickname";

    struct Seat {
        /// The server's number for the player, which nobody can forge.
        int PlayerId = 0;
        AccountModel Account;
    };

    /// Before a battle nobody has a seat, and only the master has a say.
    RoomRoster() = default;
    /// A player whose user id is taken, or could be mistaken for something else in the battle, gets no seat.
    explicit RoomRoster(const std::vector<RoomPlayer>& players);

    /// In the room's order. A player who leaves keeps the seat.
    const std::vector<Seat>& Seats() const { return _seats; }
    bool HasSeat(int playerId) const;

    /// Whether the event's sender is the one to tell that. `present` is the room as it is now.
    bool Authorises(const RoomEvent& event, const RemoteMessage& message, const std::vector<RoomPlayer>& present) const;

    /// Whether every topic that is built on the id leads back to it alone.
    static bool IsUsableId(std::string_view userId);

private:
    const Seat* FindSeat(std::string_view userId) const;

    std::vector<Seat> _seats;
};

}  // namespace Game
