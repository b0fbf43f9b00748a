#pragma once

#include "modes/base_online_page_state.h"

namespace Game {

/// The way into a room: the player joins any that is open, or else opens one.
class GameLobbyState final : public BaseOnlinePageState {
public:
    static constexpr int MaxPlayersPerRoom = 8;

    explicit GameLobbyState(QorGame& game);

private:
    void OnEnter() override;
    void OnBackToCoverBtnRelease();

    void OnRoomListUpdate(const std::vector<RoomInfo>& roomList) override;
    void OnJoinRandomFailed(const std::string& reason) override;
    void OnJoinedRoom() override;
    void OnLeftLobby() override;

    Ref<IconTextButton> _joinRandomRoomBtn;
};

}  // namespace Game
