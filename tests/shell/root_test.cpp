/*
 * Tests the root of the game: the layers it stacks for a play, who decides in a room, and how
 * versions are compared. The fixture supplies the map and the clock itself and keeps hold of both,
 * so a test can recognise them on the stage and see them disposed afterwards.
 */
#include "framework/game_camera.h"
#include "shell/game_login_state.h"
#include "shell/popups/popup_manager.h"
#include "shell/seams.h"
#include "shell/shell_test.h"
#include "shell/triggers.h"

namespace Game {
namespace {

class GameRoot : public ShellTest {
protected:
    GameRoot() {
        Seams::Instance().CreateTileMap = [this](const std::string&) { return _map = Make<QorContainer>(); };
        Seams::Instance().CreateGameClock = [this] { return _clock = Make<QorContainer>(); };
    }

    Ref<Node> _map;
    Ref<Object> _clock;
};

TEST_F(GameRoot, ThePlayLayersAreStackedOnceAndLeaveNoTrace) {
    EnterPlay("any", GamePlayMode::Single);
    const std::vector<Ref<Node>> layers = {_map,
                                           &Root().Dashboard(),
                                           &Root().DraggableLayer(),
                                           &PopupManager::Instance(),
                                           &GameCamera::Default().ResolutionMaskLayer(),
                                           &Root().UIControllerLayer()};
    // A second call during a play must change nothing. The layers were noted before it, so a map
    // built anew would show up as a different first child, and the mode stays Single.
    Root().InitToPlay("another", GamePlayMode::Drama);
    EXPECT_EQ(Root().Children(), layers);
    EXPECT_EQ(QorGame::PlayMode(), GamePlayMode::Single);

    Root().ResetBeforeExit();
    // The popups outlast the play; all the other layers have to go.
    EXPECT_EQ(Root().Children(), std::vector<Ref<Node>>{&PopupManager::Instance()});
    EXPECT_EQ(QorGame::PlayMode(), GamePlayMode::None);
    EXPECT_TRUE(_clock->IsDisposed());
    EXPECT_FALSE(Triggers::Exists() || GameCamera::Exists());
}

TEST_F(GameRoot, OnlyAConnectedGuestOfARoomDoesNotDecide) {
    using enum GamePlayMode;
    const std::tuple<GamePlayMode, bool, bool, bool> cases[] = {{Single, true, false, true},
                                                                {Multi, false, false, true},
                                                                {Multi, true, true, true},
                                                                {Multi, true, false, false}};
    for (const auto& [mode, isConnected, isRoomMaster, decides] : cases) {
        EnterPlay("any", mode);
        // Set after the play has begun, so IsMaster has to ask the room service at each call and
        // not remember an earlier answer.
        Rooms().Connected = isConnected;
        Rooms().Master = isRoomMaster;
        EXPECT_EQ(QorGame::IsMaster(), decides) << isConnected << isRoomMaster;
    }
}

TEST(Versions, CompareNumberByNumber) {
    // The last column says whether the installed version is the older one. Parts are compared as
    // numbers, so 1.9 is older than 1.10, and missing parts count as zero: 1.2 equals 1.2.0 but is
    // older than 1.2.0.1. Text that doesn't parse, on either side, or a number too large to hold
    // gives false.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.3", "1.2.4", true},   {"1.2.4", "1.2.4", false}, {"2.1.1", "1.0.0", false},
        {"2.0.0", "1.9.9", false},  {"1.9", "1.10", true},     {"1.2", "1.2.0", false},
        {"1.2", "1.2.0.1", true},   {"1.2.3", "2", true},      {"1.0", "", false},
        {"1.0", "2.x", false},      {"1.0", "2.", false},      {"1.0", "2..1", false},
        {"1.0", "2.0-beta", false}, {"dev", "2.0", false},     {"1.0", "99999999999999999999999", false},
    };
    for (const auto& [installed, published, isOlder] : cases) {
        EXPECT_EQ(GameLoginState::IsLessThanPublishedVersion(installed, published), isOlder) << published;
    }
}

}  // namespace
}  // namespace Game
