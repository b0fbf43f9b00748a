/*
 * Holds the players in a room until the master starts the battle, then takes each device into it
 * with the same order of start positions. The start button closes the room, OnRoomPropertiesUpdate
 * records the roster, and the device that pressed announces a shuffled order. The others pick that
 * up in ProcessRemoteMessage, and both paths end in MakeBattle.
 */
#include "modes/game_room_state.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/remote_message.h"
#include "framework/json_array_parser.h"
#include "framework/list_utils.h"
#include "framework/qor_timer.h"
#include "modes/game_lobby_state.h"
#include "modes/game_multi_player_state.h"
#include "shell/qor_game.h"

namespace Game {
namespace {

constexpr const char* BattleMap = "bloodWallCity";
constexpr std::string_view MapKey = "mrn";
constexpr std::string_view PlayerOrderKey = "po";

/// An index for each of the map's start positions.
std::vector<int> StartIndexes() { return {0, 1, 2, 3, 4, 5, 6, 7}; }

std::string EnteredNews(const std::string& nickname) {
    return fmt::format("遊戲室\n玩家[{}]進入遊戲室\n遊戲室人數[{}]", nickname, Rooms().Players().size());
}

std::string LeftNews(const std::string& nickname) {
    return fmt::format("遊戲室\n玩家[{}]離開遊戲室\n遊戲室人數[{}]", nickname, Rooms().Players().size());
}

}  // namespace

GameRoomState::GameRoomState(QorGame& game) : BaseOnlinePageState(game, "遊戲室\n請等待") {
    Bind(&GameRoomState::ProcessRemoteMessage);
}

void GameRoomState::OnEnter() {
    BaseOnlinePageState::OnEnter();
    _startGameBtn = AddButton("作戰開始", BottomRight, [this] { OnStartGameBtnRelease(); });
    _startGameBtn->SetEnabled(false);
    _startGameBtn->SetVisible(false);
}

void GameRoomState::OnPlayerEnteredRoom(const RoomPlayer& player) { OfferStart(EnteredNews(player.NickName)); }

void GameRoomState::OnPlayerLeftRoom(const RoomPlayer& player) {
    // Kept for OnMasterClientSwitched, which is told of the new master and not of who left.
    _lastLeaver = player.NickName;
    if (Rooms().Players().size() > 1) return;

    SetTitle(LeftNews(_lastLeaver));
    _startGameBtn->SetEnabled(false);
    _startGameBtn->SetVisible(false);
}

void GameRoomState::OnMasterClientSwitched(const RoomPlayer&) {
    // The old master may have left between closing the room and announcing the battle.
    if (_roster && Rooms().IsMasterClient()) Rooms().SetRoomFlags(true, true);
    OfferStart(LeftNews(_lastLeaver));
}

void GameRoomState::OfferStart(const std::string& news) {
    // Once this device has pressed start, later arrivals must not bring the button back.
    if (_isStarting || !Rooms().IsMasterClient() || Rooms().Players().size() < 2) return;

    SetTitle(news + "\n點選按鈕開始遊戲");
    _startGameBtn->SetEnabled(true);
    _startGameBtn->SetVisible(true);
}

void GameRoomState::OnStartGameBtnRelease() {
    // Set before the room is closed, because OnRoomPropertiesUpdate reads it to tell the device
    // that pressed from those that wait.
    _isStarting = true;
    Rooms().SetRoomFlags(false, false);
}

void GameRoomState::OnRoomPropertiesUpdate(const RoomInfo& room) {
    if (room.IsOpen) return _roster.reset();

    // The roster must be in place before AnnounceBattle, whose delayed step builds the battle from
    // it.
    _roster.emplace(Rooms().Players());
    if (_isStarting) AnnounceBattle();
}

void GameRoomState::AnnounceBattle() {
    std::vector<int> playerOrder = StartIndexes();
    ListUtils::Randomize(playerOrder);

    RemoteMessage message{RemoteMessageType::GameRoom};
    message.Data.Set(MapKey, std::string(BattleMap)).Set(PlayerOrderKey, JsonArrayParser::ToJson(playerOrder));
    _game.StatefulObj().Remote(std::move(message));
    // The sender moves on by itself here, with its own copy of the order, as the local vector is
    // gone when the timer fires.
    Hold(QorTimer::DelayTime([this, playerOrder] { Goto(MakeBattle(playerOrder)); }));
}

Ref<IState> GameRoomState::ProcessRemoteMessage(const RemoteMessage& message) {
    if (message.Type != RemoteMessageType::GameRoom || message.Data.GetString(MapKey) != BattleMap) return Retain;

    const auto playerOrder = JsonArrayParser::FromJson<int>(message.Data.GetString(PlayerOrderKey).value_or(""));
    // The order must hold each index from 0 to 7 once. One that starts 0, 0 or has seven entries
    // is ignored, so no two tanks are given the same start position.
    if (!playerOrder || !std::ranges::is_permutation(*playerOrder, StartIndexes())) return Retain;
    return MakeBattle(*playerOrder);
}

Ref<State> GameRoomState::MakeBattle(const std::vector<int>& playerOrder) const {
    // Without a recorded roster, one is drawn up from the players present now.
    const RoomRoster roster = _roster.value_or(RoomRoster(Rooms().Players()));
    // The battle relies on a seat for the local player, so a device without one goes back to the
    // lobby.
    if (roster.HasSeat(Rooms().LocalPlayer().Id))
        return Make<GameMultiPlayerState>(_game, BattleMap, playerOrder, roster);

    // Somebody ahead in the room has taken on this player's id.
    Rooms().LeaveRoom();
    return Make<GameLobbyState>(_game);
}

}  // namespace Game
