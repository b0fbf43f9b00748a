/*
 * Runs an online battle in which each device builds the players' tanks for itself and learns of
 * the computer tanks from the master. OnEnter hides the game, opens the map, seats the players
 * from the roster and lets the master create and announce the computer tanks. The other devices
 * rebuild those in ProcessRemoteMessage. Player and computer tanks draw on one queue of start
 * positions, so devices agree on the places only if they create the tanks in the same order. If
 * the master changes, CreateAis runs again and fills up what is missing.
 */
#include "modes/game_multi_player_state.h"

#include <algorithm>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/tank/tank_deco_config.h"
#include "data/account_manager.h"
#include "data/commands.h"
#include "data/remote_message.h"
#include "data/tank_models.h"
#include "display/font_label_factory.h"
#include "framework/game_camera.h"
#include "modes/game_lobby_state.h"
#include "scene/stage.h"
#include "shell/qor_game.h"
#include "shell/remote_post_client.h"

namespace Game {
namespace {

constexpr int AiCount = 10;
constexpr float AiHp = 300;
constexpr int64_t MasterShowDelayMs = 200;

constexpr std::string_view AiAccountKey = "aamjs";
constexpr std::string_view AiColumnKey = "aix";
constexpr std::string_view AiRowKey = "aiy";
constexpr std::string_view AiTeamKey = "tid";
constexpr std::string_view AllAiCreatedKey = "aac";

/// Nothing unless the text is a computer's account.
std::optional<std::string> ReadAiUserId(const std::string& accountJson) {
    // Text from another device may not parse. The exception is turned into an empty result here,
    // so a malformed message is ignored instead of ending the battle.
    try {
        const AccountModel account = AccountModel::Deserialize(accountJson);
        if (account.IsAi() && RoomRoster::IsUsableId(account.userId)) return account.userId;
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

GameMultiPlayerState::GameMultiPlayerState(QorGame& game, std::string mapResourceName,
                                           const std::vector<int>& playerOrder, RoomRoster roster)
    : BaseTankBattleState(game),
      _mapResourceName(std::move(mapResourceName)),
      _playerOrder(playerOrder.begin(), playerOrder.end()),
      _roster(std::move(roster)) {
    Bind(&GameMultiPlayerState::ProcessGameCommand);
    Bind(&GameMultiPlayerState::ProcessRemoteMessage);
}

void GameMultiPlayerState::OnEnter() {
    BaseTankBattleState::OnEnter();
    _game.SetVisible(false);
    Hold(Rooms().Listen(*this));
    RemotePostClient::Instance().SetRoster(_roster);
    OpenBattlefield(_mapResourceName, GamePlayMode::Multi, GameCamera::DefaultCameraRate);
    AddMessageLabel();
    CreatePlayerTanks();
    CreateAis();
    // The battle is shown by this delay or by the message that the computer tanks are complete,
    // whichever comes first. ShowBattle merely sets a flag, so a second call does no harm.
    Delay(&GameMultiPlayerState::ShowBattle, Rooms().IsMasterClient() ? MasterShowDelayMs : 0);
    StartPlayShortly();
}

void GameMultiPlayerState::OnExit() {
    // This takes back the roster that OnEnter handed over, so that it does not outlast the battle.
    RemotePostClient::Instance().SetRoster({});
    _messageLabel.DisposeAndReset();
    ShowBattle();  // The popups and the next battle need the root, however early this one ends.
    BaseTankBattleState::OnExit();
}

void GameMultiPlayerState::CreatePlayerTanks() {
    std::vector<IPilot*> pilots;
    for (const auto& [playerId, account] : _roster.Seats()) {
        // The team is the number of pilots made so far: the first seat gets team 0, the second
        // team 1. Devices with the same roster therefore give a player the same team.
        const auto teamId = static_cast<int>(pilots.size());
        AccountManager::Instance().AddAccount(account);
        if (playerId == Rooms().LocalPlayer().Id) {
            pilots.push_back(&AddMyPilot(account.userId, teamId));
        } else {
            pilots.push_back(_proxies[playerId] = &AddPilot<ProxyTankPilot>(account.userId, teamId));
        }
    }

    const WeaponSetModel weapons{.weapons = {"Bullet", "Missile", "Landmine", "ChainBola"}};
    for (IPilot* pilot : pilots) {
        const TankDecoModel look = TankDecoConfig::All(static_cast<TankColor>(pilot->TeamId())).front();
        // The order must hold an index for each seat, since value() throws once the queue is
        // empty.
        Tank& tank = AddTank(*pilot, TakeStartPosition().value(), weapons, look, SturdyHp);
        if (pilot->IsController()) FocusOn(tank, true);
    }

    // These have left since the room closed.
    for (const auto& [playerId, proxy] : _proxies) {
        if (std::ranges::count(Rooms().Players(), playerId, &RoomPlayer::Id) == 0) proxy->HandledByAi();
    }
}

void GameMultiPlayerState::CreateAis() {
    if (!QorGame::IsMaster() || _allAiCreated) return;

    // Counting starts at the tanks already known. If the old master announced four before it left,
    // the new one makes numbers 4 to 9, and the teams go on from there in turn.
    for (auto i = static_cast<int>(_aiUserIds.size()); i < AiCount; ++i) {
        const AccountModel account = AccountManager::CreateAi("");
        const int teamId = i % ComputerTeamCount;
        // The tile is sent along in each case, but CreateAiTank uses it only when no start
        // position is left.
        const Vector2Int tile = DrawStartTile();

        RemoteMessage message{RemoteMessageType::GamePlay};
        message.Data.Set(AiAccountKey, account.ToJsonString());
        message.Data.Set(AiColumnKey, tile.x).Set(AiRowKey, tile.y).Set(AiTeamKey, teamId);
        _game.StatefulObj().Remote(std::move(message));
        CreateAiTank(account.userId, teamId, tile);
    }
    _allAiCreated = true;
    // Sent after the tanks, because a receiver takes it as the sign that the set is complete: it
    // shows the battle and will make none itself if it becomes master.
    _game.StatefulObj().Remote({RemoteMessageType::GamePlay, MapData().Set(AllAiCreatedKey, true)});
}

void GameMultiPlayerState::CreateAiTank(const std::string& userId, int teamId, Vector2Int tile) {
    _aiUserIds.insert(userId);
    // Start positions the players left over go first. With eight in the order and three players,
    // the first five computer tanks take the rest and the last five stand on their drawn tiles.
    const Vector2 start = TakeStartPosition().value_or(TileMapManager::Current().CalcCenterPosOfTileLoc(tile));
    AddTank(AddPilot<AiPilot>(userId, teamId), start, WeaponSetModel::Default, TankDecoConfig::Default, AiHp);
    if (Duration() >= StartPlayDelayMs) StartPlay();  // A latecomer would idle for good.
}

std::optional<Vector2> GameMultiPlayerState::TakeStartPosition() {
    if (_playerOrder.empty()) return std::nullopt;

    const Vector2 position = TileMapManager::Current().PlayerRebornPositions().at(_playerOrder.front());
    _playerOrder.pop_front();
    return position;
}

Ref<IState> GameMultiPlayerState::ProcessRemoteMessage(const RemoteMessage& message) {
    if (message.Type != RemoteMessageType::GamePlay) return Retain;
    if (message.Data.GetBoolean(AllAiCreatedKey)) {
        _allAiCreated = true;
        ShowBattle();
        return Retain;
    }

    const auto userId = ReadAiUserId(message.Data.GetString(AiAccountKey).value_or(""));
    const Vector2Int tile{message.Data.GetInt(AiColumnKey), message.Data.GetInt(AiRowKey)};
    // A repeated announcement is dropped, and so is any beyond ten. Because the set keeps the ids
    // of fallen tanks, a late repeat cannot bring one back.
    const bool isNew = userId && !_aiUserIds.contains(*userId) && _aiUserIds.size() < AiCount;
    // The tile comes from another device, so it is checked against the map before a position is
    // worked out from it.
    if (isNew && TileMapManager::Current().IsTileInsideMap(tile)) {
        CreateAiTank(*userId, message.Data.GetInt(AiTeamKey), tile);
    }
    return Retain;
}

void GameMultiPlayerState::AddMessageLabel() {
    _messageLabel = Stage::Instance().AddChild(FontLabelFactory::Default("", Constants::FontSize28, GameColors::White));
    _messageLabel->SetAnchor(0, 1);
    _messageLabel->SetPosition(-Stage::HalfWidth, Stage::HalfHeight);
}

Ref<IState> GameMultiPlayerState::ProcessGameCommand(const GameCommand& command) {
    // An empty message leaves the last text standing.
    if (!command.Msg.empty()) _messageLabel->SetText(command.Msg);
    return Retain;
}

void GameMultiPlayerState::ShowBattle() { _game.SetVisible(true); }

void GameMultiPlayerState::OnPlayerLeftRoom(const RoomPlayer& player) {
    // The local player has no proxy. Using find avoids the empty entry that operator[] would add
    // for an unknown id.
    if (const auto proxy = _proxies.find(player.Id); proxy != _proxies.end()) proxy->second->HandledByAi();
}

/// The old master may have left before it had made the computer tanks.
void GameMultiPlayerState::OnMasterClientSwitched(const RoomPlayer&) { CreateAis(); }

Ref<IState> GameMultiPlayerState::ExitGame() {
    // Outside a room no leaving is reported, so the lobby is returned at once. Otherwise the state
    // stays until OnLeftRoom makes the change.
    if (!Rooms().InRoom()) return Make<GameLobbyState>(_game);
    Rooms().LeaveRoom();
    return Retain;
}

void GameMultiPlayerState::OnLeftRoom() { Goto(Make<GameLobbyState>(_game)); }

void GameMultiPlayerState::OnDisconnected(DisconnectCause) { LeaveForLostConnection(_game); }

}  // namespace Game
