/*
 * Lets the player enter a random room, and opens a new one when joining fails. The buttons send
 * requests to Rooms(), and the overridden callbacks carry the flow on from the answers: to the
 * room page, back to the cover, or to a popup if the same account already sits in the room.
 */
#include "modes/game_lobby_state.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/i18n.h"
#include "framework/random_utils.h"
#include "modes/game_room_state.h"
#include "shell/game_cover_state.h"
#include "shell/popups/notify_popup.h"

namespace Game {
namespace {

constexpr int RoomNumberCount = 10000;

bool IsMyAccountOnAnotherDevice(const RoomPlayer& player) {
    const RoomPlayer& me = Rooms().LocalPlayer();
    // Players() is searched as a whole, so the differing id keeps the local player from matching
    // itself. The shared uuid then marks the same account.
    return player.Id != me.Id &&
           player.Properties.GetString(RoomRoster::UuidProperty) == me.Properties.GetString(RoomRoster::UuidProperty);
}

}  // namespace

GameLobbyState::GameLobbyState(QorGame& game) : BaseOnlinePageState(game, "遊戲大廳\n點選按鈕進入隨機遊戲室") {}

void GameLobbyState::OnEnter() {
    BaseOnlinePageState::OnEnter();
    if (!Rooms().InLobby()) Rooms().JoinLobby();

    _joinRandomRoomBtn = AddButton("隨機加入", BottomLeft, [] { Rooms().JoinRandomRoom(); });
    AddButton("返回首頁", TopLeft, [this] { OnBackToCoverBtnRelease(); });
}

// Outside the lobby there is nothing to leave, so the page change is made directly instead of
// through LeaveLobby.
void GameLobbyState::OnBackToCoverBtnRelease() { Rooms().InLobby() ? Rooms().LeaveLobby() : OnLeftLobby(); }

void GameLobbyState::OnLeftLobby() { Goto(Make<GameCoverState>(_game)); }

void GameLobbyState::OnRoomListUpdate(const std::vector<RoomInfo>& roomList) {
    if (roomList.empty()) return SetTitle("遊戲大廳\n目前無遊戲室，點選按鈕開一間");

    // The rooms that do not fit are left out; joining at random reaches them all the same.
    std::vector<std::string> rows;
    rows.reserve(roomList.size());
    for (const RoomInfo& room : roomList)
        rows.push_back(fmt::format("[{} {}/{}]\n", room.Name, room.PlayerCount, room.MaxPlayers));
    SetTitle("遊戲大廳\n遊戲室列表:\n", rows, "點選按鈕加入");
}

void GameLobbyState::OnJoinRandomFailed(const std::string&) {
    Rooms().CreateRoom(fmt::format("test room_{}", RandomUtils::Next(RoomNumberCount)), MaxPlayersPerRoom);
    // The player can press again, should the new room not come about.
    _joinRandomRoomBtn->SetEnabled(true);
}

void GameLobbyState::OnJoinedRoom() {
    if (std::ranges::none_of(Rooms().Players(), IsMyAccountOnAnotherDevice)) return Goto(Make<GameRoomState>(_game));

    // The room is left before the popup shows, so the second device does not hold a place while
    // the player reads.
    Rooms().LeaveRoom();
    SetTitleVisible(false);
    Make<NotifyPopup>(I18N::Translate("PlayerAlreadyInGameRoom", Rooms().LocalPlayer().NickName))->Show(Guard([this] {
        SetTitleVisible(true);
        _joinRandomRoomBtn->SetEnabled(true);
    }));
}

}  // namespace Game
