#pragma once

#include <optional>

#include "modes/base_online_page_state.h"
#include "shell/room_roster.h"

namespace Game {

struct RemoteMessage;

/// Where the players wait for the master to start the battle.
///
/// Starting takes two steps. The master closes the room, and the server reports that to everybody at the same point
/// among the joins and leaves: there each device draws up its roster. Only then does the master announce the battle.
class GameRoomState final : public BaseOnlinePageState {
public:
    explicit GameRoomState(QorGame& game);

private:
    void OnEnter() override;
    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message);

    void OnPlayerEnteredRoom(const RoomPlayer& player) override;
    void OnPlayerLeftRoom(const RoomPlayer& player) override;
    void OnMasterClientSwitched(const RoomPlayer& master) override;
    void OnRoomPropertiesUpdate(const RoomInfo& room) override;

    /// Shows the news with the start button, if this device may start now.
    void OfferStart(const std::string& news);
    void OnStartGameBtnRelease();
    void AnnounceBattle();
    Ref<State> MakeBattle(const std::vector<int>& playerOrder) const;

    Ref<IconTextButton> _startGameBtn;
    std::string _lastLeaver;
    bool _isStarting = false;
    /// While the room is closed.
    std::optional<RoomRoster> _roster;
};

}  // namespace Game
