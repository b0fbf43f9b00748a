#pragma once

#include <memory>
#include <string>

#include "shell/qor_game.h"
#include "support/engine_test.h"

namespace Game {

class GameServices;

/// The whole game, just started: the atlases are loaded, a guest is logged in and the loading box is opening.
class GameTest : public EngineTest {
protected:
    explicit GameTest(HeadlessOptions options = {});
    ~GameTest() override;

    static QorGame& Root() { return QorGame::Instance(); }

    /// Clears the popups away and puts the root into a new `T(root, arguments...)`.
    template <class T, class... Arguments>
    Ref<T> Enter(Arguments&&... arguments) {
        const Ref<T> state = Make<T>(Root(), std::forward<Arguments>(arguments)...);
        SwitchTo(state);
        return state;
    }
    /// A state that shows nothing and does nothing, for trying a widget or a popup on its own.
    void EnterBlank();
    /// The play layers with that map, in a state that adds nothing to them.
    void EnterPlay(const std::string& mapName, GamePlayMode mode);

    template <class T>
    static bool IsIn() {
        return dynamic_cast<T*>(Root().StatefulObj().CurrentState()) != nullptr;
    }

    /// Quits, and starts again on the same device with whatever was saved.
    void Restart();

    static bool Shows(const std::string& text);
    /// Taps the topmost label with that text. The test fails if there is none.
    void TapLabel(const std::string& text);

private:
    static void SwitchTo(const Ref<State>& state);

    std::unique_ptr<GameServices> _services;
};

}  // namespace Game
