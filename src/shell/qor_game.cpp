/*
 * Owns what exists only during play, and builds and removes it as one set. InitToPlay puts the
 * layers together around the popup manager, which is there from the constructor on, and
 * ResetBeforeExit takes them away again, also when the root itself is disposed. The play mode
 * doubles as the sign that a set exists, so a second InitToPlay needs a reset first.
 */
#include "shell/qor_game.h"

#include "display/dashboard.h"
#include "framework/game_camera.h"
#include "platform/platform.h"
#include "platform/room_service.h"
#include "scene/stage.h"
#include "shell/game_loading_state.h"
#include "shell/popups/popup_manager.h"
#include "shell/seams.h"
#include "shell/triggers.h"

namespace Game {

QorGame::QorGame() : StatefulContainer(std::string(QorGameTopicId)) {
    AddChild(&PopupManager::Instance());
    Activate(Make<GameLoadingState>(*this));
}

// Defined here because the unique_ptr members need the full types, which the header only declares.
QorGame::~QorGame() = default;

bool QorGame::IsMaster() {
    if (PlayMode() == GamePlayMode::Single || PlayMode() == GamePlayMode::Demo) return true;
    const IRoomService& rooms = Platform::Instance().Rooms();
    // Without a connection there is no other device to defer to, so this one decides.
    return !rooms.IsConnected() || rooms.IsMasterClient();
}

void QorGame::InitToPlay(const std::string& mapResourceName, GamePlayMode mode) {
    if (_playMode != GamePlayMode::None) return;
    const Seams& seams = Seams::Instance();
    _playMode = mode;
    _camera = std::make_unique<GameCamera>(Constants::Proportion, Vector2{Stage::Width, Stage::Height});

    _draggableLayer = Make<QorContainer>();
    AddChildAtIndex(_draggableLayer, 0);
    _dashboard = mode == GamePlayMode::Ramvel ? seams.CreateRamvelDashboard() : Ref<Node>(Make<Game::Dashboard>());
    AddChildAtIndex(_dashboard, 0);
    AddChild(&_camera->ResolutionMaskLayer());
    _uiControllerLayer = AddChild(Make<QorContainer>());

    _tileMap = seams.CreateTileMap(mapResourceName);
    // Each insertion at index 0 goes below the earlier ones, so the map, inserted last, lies at
    // the bottom.
    AddChildAtIndex(_tileMap, 0);
    _gameClock = seams.CreateGameClock();
    _triggers = std::make_unique<Triggers>(StatefulObj());
}

void QorGame::ResetBeforeExit() {
    // Each layer stays within reach until it has gone: what it holds may still look for it on the way out.
    const auto remove = [](auto& part) {
        if (part) part->Dispose();
        part = nullptr;
    };
    remove(_tileMap);
    remove(_dashboard);
    remove(_draggableLayer);
    remove(_uiControllerLayer);
    remove(_gameClock);
    // Cleared after the removals, so what runs during them still sees the mode that is ending.
    _playMode = GamePlayMode::None;
    _camera.reset();
    _triggers.reset();
}

void QorGame::ShowMessage(const std::string& msg) const {
    if (!msg.empty()) StatefulObj().Send(QorGameTopicId, GameCommand{.Msg = msg});
}

void QorGame::OnDispose() {
    StatefulContainer::OnDispose();
    ResetBeforeExit();
    ClearInstance();
}

}  // namespace Game
