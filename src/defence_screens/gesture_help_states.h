#pragma once

#include <functional>
#include <vector>

#include "data/game_namespace.h"
#include "framework/qor_nodes.h"
#include "framework/state.h"

namespace Game {

class GameRamvelState;
class IconTextButton;

/// A page that explains a screen's swipes. Each explanation is also a button that goes where its swipe would.
class GestureDescState : public State {
protected:
    using Destination = Ref<State> (*)(GameRamvelState&);

    struct Gesture {
        const char* TextId;
        const char* ImageName;
        Destination LeadsTo;
    };

    /// `back` is where the "X" leads.
    GestureDescState(GameRamvelState& host, std::vector<Gesture> gestures, Destination back);

private:
    struct Choice {
        Ref<IconTextButton> Button;
        Destination LeadsTo;
    };

    void OnEnter() override;
    void OnExit() override;

    void RepeatFadeIn();
    void Choose(Destination destination);
    void DisableAllBtns();
    void RepeatFadeOut();

    GameRamvelState& _host;
    const std::vector<Gesture> _gestures;
    Destination _destination;
    /// Holds the explanations and carries their fade.
    Ref<QorContainer> _container;
    /// The explanations, then the "X".
    std::vector<Choice> _choices;
};

/// The help of the hub and of the settings.
class GameRamvelMainGestureDescState final : public GestureDescState {
public:
    explicit GameRamvelMainGestureDescState(GameRamvelState& host);
};

class GameRamvelGarageGestureDescState final : public GestureDescState {
public:
    explicit GameRamvelGarageGestureDescState(GameRamvelState& host);
};

}  // namespace Game
