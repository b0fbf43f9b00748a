/*
 * Runs the resting screen between battles. Entering settles the host into an episode, then adds
 * the help button and the swipe area, whose callbacks build the next state when they fire. Leaving
 * disposes of those two controls, while the camera's focus object is made once and serves every
 * entry.
 */
#include "defence/game_ramvel_main_state.h"

#include "battlefield/controls/draggable_area.h"
#include "data/player_prefs_manager.h"
#include "defence/game_ramvel_play_state.h"
#include "defence/help_button.h"
#include "defence/navigation.h"
#include "framework/game_camera.h"
#include "shell/qor_game.h"
#include "shell/triggers.h"

namespace Game {

GameRamvelMainState::GameRamvelMainState(GameRamvelState& host)
    : _host(host), _focusObject(Make<FocusObject>(GameRamvelState::FrontLineFocus())) {}

void GameRamvelMainState::OnEnter() {
    SettleIn(RamvelEpisode::AdvanceValley);
    _helpBtn = Make<HelpButton>([this] { Goto(MakeScreen(RamvelScreen::Help, _host)); });
    SetDraggableArea();
}

void GameRamvelMainState::OnExit() {
    _helpBtn.DisposeAndReset();
    _draggingArea.DisposeAndReset();
}

// Takes the episode as a parameter so that a derived hub can reuse the same preparation with other
// missions.
void GameRamvelMainState::SettleIn(RamvelEpisode episode) {
    _host.Missions().SetEpisodeMissions(episode);
    PlayerPrefsManager::Save();
    GameCamera::Default().FocusObject = _focusObject;
    SetDashboard();
    _host.RebootTanks(RamvelTeamId::Mine);
}

void GameRamvelMainState::SetDashboard() {
    // Each return to the hub shows a full wall, whatever the last battle left of it.
    _host.SetCastleWallHp(GameRamvelState::FullCastleWallHp());
    const Triggers& triggers = Triggers::Instance();
    triggers.TriggerUpdateGoldCoinAndTStoneDisplaying(_host.IsInitUIFirstTime());
    triggers.TriggerUpdateScoreDisplaying(_host.IsInitUIFirstTime());
    triggers.TriggerRiseOrPullDownMyInfoPanel(false);
    triggers.TriggerMoveInOrOutMissionLabel(false);
}

void GameRamvelMainState::SetDraggableArea() {
    // Returns a callback that holds its own copy of `screen`, since it runs long after this method
    // has returned.
    const auto open = [this](RamvelScreen screen) { return [this, screen] { Goto(MakeScreen(screen, _host)); }; };
    _draggingArea = _host.Game().DraggableLayer().AddChild(Make<DraggableArea>(false));
    _draggingArea->OnDragDown([this] { Goto(Make<GameRamvelPlayState>(_host)); })
        .OnDragUp(open(RamvelScreen::Garage))
        .OnDragLeft(open(RamvelScreen::Store))
        .OnDragRight(open(RamvelScreen::Settings));
}

}  // namespace Game
