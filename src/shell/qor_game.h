#pragma once

#include <memory>
#include <string>

#include "core/singleton.h"
#include "data/constants.h"
#include "display/stateful_nodes.h"

namespace QorLib {
class GameCamera;
}

namespace Game {

class Triggers;

/// `Ramvel` is the castle defence, `Drama` the story, `Single` the free battle and `Multi` the online one.
enum class GamePlayMode { None, Single, Multi, Demo, Ramvel, Drama };

/// The root of the game's display tree. Its machine walks from the login through the cover into the modes, and during
/// play it owns the layers: map, dashboard, draggables, popups, the camera's bars and the controls, from the bottom up.
class QorGame final : public StatefulContainer, public Singleton<QorGame> {
public:
    static constexpr std::string_view QorGameTopicId = Constants::QorGameTopicId;

    /// Adopts the popup manager, loads the atlases and starts the login.
    QorGame();
    ~QorGame() override;

    /// `None` outside play, and when there is no root.
    static GamePlayMode PlayMode() { return Exists() ? Instance()._playMode : GamePlayMode::None; }
    static bool IsCastleDefence() { return PlayMode() == GamePlayMode::Ramvel; }
    /// Whether this device decides for the buildings and the computer's tanks.
    static bool IsMaster();

    /// Builds the layers, the camera, the map, the clock and the triggers. Does nothing while they exist.
    void InitToPlay(const std::string& mapResourceName, GamePlayMode mode);
    void ResetBeforeExit();

    // Only during play.
    Node& Dashboard() const { return *_dashboard; }
    QorContainer& DraggableLayer() const { return *_draggableLayer; }
    QorContainer& UIControllerLayer() const { return *_uiControllerLayer; }
    /// Between stage points, such as a touch's, and map coordinates.
    Vector2 ScreenToTileMapLayer(Vector2 screenPosition) const { return _tileMap->GlobalToLocal(screenPosition); }
    Vector2 TileMapLayerToScreen(Vector2 position) const { return _tileMap->LocalToGlobal(position); }

    /// For the online battle's message line.
    void ShowMessage(const std::string& msg) const;

private:
    void OnDispose() override;

    GamePlayMode _playMode = GamePlayMode::None;
    std::unique_ptr<GameCamera> _camera;
    Ref<Node> _tileMap;
    Ref<Node> _dashboard;
    Ref<QorContainer> _draggableLayer;
    Ref<QorContainer> _uiControllerLayer;
    Ref<Object> _gameClock;
    std::unique_ptr<Triggers> _triggers;
};

}  // namespace Game
