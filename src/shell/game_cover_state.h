#pragma once

#include "data/game_namespace.h"
#include "framework/state.h"
#include "platform/room_service.h"

namespace QorLib {
class Node;
}

namespace Game {

class IconTextButton;
class LoadingPopup;
class QorGame;

/// The title screen, to which every mode returns. Of the modes it offers only the castle defence.
class GameCoverState final : public State, private IRoomListener {
public:
    explicit GameCoverState(QorGame& game) : _game(game) {}

    enum class HiddenButton { Video, Lobby, FreeBattle, Story };

    /// Does what a tap would do if the button were shown. False while the buttons are not taking taps.
    bool ReleaseHiddenButton(HiddenButton which);

private:
    void OnEnter() override;
    void OnExit() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(DisconnectCause cause) override;

    void BuildScreen();
    void AddHiddenButtons();
    void AddSettingButtons();
    Ref<IconTextButton> AddButton(Ref<IconTextButton> button, Callback onRelease);
    void SwitchBtnsTouchable(bool yesOrNo);
    void ShowSpeakerState();

    void StartMode(Callback enterMode);
    void FadeOutShortly(Callback afterwards);
    void JoinLobby();
    void ConnectToRooms();
    void ReportNoConnection();
    void DisconnectNetwork(Callback afterwards);

    void FadeTo(float alpha, Callback afterwards = {});
    void FadeStep();

    QorGame& _game;
    Ref<Node> _content;
    std::vector<Ref<IconTextButton>> _buttons;
    /// In the order of `HiddenButton`.
    std::vector<Ref<IconTextButton>> _hiddenButtons;
    Ref<IconTextButton> _playRamvelBtn;
    Ref<IconTextButton> _speakerOnBtn;
    Ref<IconTextButton> _speakerOffBtn;
    Ref<LoadingPopup> _connecting;
    Callback _afterDisconnection;
    float _fadeTarget = 1;
    Callback _afterFade;
};

}  // namespace Game
