#pragma once

#include "data/game_namespace.h"
#include "framework/state.h"

namespace Game {

class DraggableArea;
class GameRamvelState;
class HelpButton;

/// A panel at the left edge with the speaker switch and the language. Left alone, it returns to the hub by itself.
class GameRamvelSettingsState final : public State {
public:
    explicit GameRamvelSettingsState(GameRamvelState& host) : _host(host) {}

private:
    class Panel;

    void OnEnter() override;
    void OnExit() override;

    void SlideIn();
    template <class Screen>
    void SlideOutTo();
    void DelayToGoBack();

    void OnSpeakerBtnRelease();
    void OnLanguageBtnRelease();
    /// Swipes, help and the idle return stop and start together.
    void PauseBackground();
    void ResumeBackground();

    GameRamvelState& _host;
    Ref<DraggableArea> _draggingArea;
    Ref<Panel> _panel;
    Ref<HelpButton> _helpBtn;
};

}  // namespace Game
