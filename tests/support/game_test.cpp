/*
 * Starts the whole game on the test engine and moves it between states for a test. Changes of
 * state go through SwitchTo, which disposes of the popups before the root changes state. Labels
 * are found by their exact text among those shown.
 */
#include "support/game_test.h"

#include <algorithm>

#include "app/game_services.h"
#include "display/shown_labels.h"
#include "shell/popups/popup_manager.h"

namespace Game {
namespace {

class BlankState final : public State {
public:
    explicit BlankState(QorGame& game) : _game(game) {}

private:
    // Leaving the blank state resets the game, so what a test put there does not reach the next
    // state.
    void OnExit() override { _game.ResetBeforeExit(); }

    QorGame& _game;
};

}  // namespace

GameTest::GameTest(HeadlessOptions options) : EngineTest(std::move(options)) { Restart(); }

GameTest::~GameTest() = default;

void GameTest::EnterBlank() { Enter<BlankState>(); }

void GameTest::EnterPlay(const std::string& mapName, GamePlayMode mode) {
    EnterBlank();
    Root().InitToPlay(mapName, mode);
}

void GameTest::SwitchTo(const Ref<State>& state) {
    for (const auto& popup : PopupManager::Instance().Popups()) popup->Dispose();
    Root().StatefulObj().Goto(state);
}

void GameTest::Restart() {
    // The old services must be gone before the new ones are built; a plain assignment would build
    // the new ones first.
    _services.reset();
    _services = std::make_unique<GameServices>(GetEngine());
}

bool GameTest::Shows(const std::string& text) { return std::ranges::count(ShownLabels(), text, &ShownLabel::Text) > 0; }

void GameTest::TapLabel(const std::string& text) {
    const std::vector<ShownLabel> labels = ShownLabels();
    // The search runs from the back of the list, so of several labels with the same text the last
    // one is tapped.
    const auto label = std::ranges::find(labels.rbegin(), labels.rend(), text, &ShownLabel::Text);
    ASSERT_TRUE(label != labels.rend()) << "no label reads " << text;
    Tap(label->Bounds.Center());
}

}  // namespace Game
