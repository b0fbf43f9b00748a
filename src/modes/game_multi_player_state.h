#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>

#include "display/qor_font_label.h"
#include "modes/base_tank_battle_state.h"
#include "shell/room_roster.h"

namespace Game {

class ProxyTankPilot;
struct GameCommand;

/// The online battle. Every device builds the same one from the roster and the order of the start positions, and the
/// master adds ten computer tanks. From there the tanks, their shots and the bricks mirror themselves.
class GameMultiPlayerState final : public BaseTankBattleState, private IRoomListener {
public:
    /// `playerOrder` holds indexes into the map's start positions, in the order in which they are taken. The local
    /// player has a seat in the roster.
    GameMultiPlayerState(QorGame& game, std::string mapResourceName, const std::vector<int>& playerOrder,
                         RoomRoster roster);

private:
    void OnEnter() override;
    void OnExit() override;
    Ref<IState> ExitGame() override;
    Ref<IState> ProcessGameCommand(const GameCommand& command);
    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message);

    void OnPlayerLeftRoom(const RoomPlayer& player) override;
    void OnMasterClientSwitched(const RoomPlayer& master) override;
    void OnLeftRoom() override;
    void OnDisconnected(DisconnectCause cause) override;

    void CreatePlayerTanks();
    /// On the master: makes and announces the computer tanks that are still missing.
    void CreateAis();
    void CreateAiTank(const std::string& userId, int teamId, Vector2Int tile);
    /// Nothing once all are taken.
    std::optional<Vector2> TakeStartPosition();
    void AddMessageLabel();
    void ShowBattle();

    const std::string _mapResourceName;
    std::deque<int> _playerOrder;
    const RoomRoster _roster;
    /// By the server's numbers for the players.
    std::map<int, Ref<ProxyTankPilot>> _proxies;
    /// Of all the computer tanks so far, fallen or not.
    std::set<std::string> _aiUserIds;
    bool _allAiCreated = false;
    Ref<QorFontLabel> _messageLabel;
};

}  // namespace Game
