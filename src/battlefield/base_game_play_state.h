#pragma once

#include "data/game_namespace.h"
#include "framework/state.h"

namespace Game {

class QorGame;

/// What every mode's play state does: it fades the game in, keeps nearer tanks in front, and on leaving clears away the
/// player and the play layers. The subclass calls `QorGame::InitToPlay`, and its overrides call these.
class BaseGamePlayState : public QorState {
protected:
    explicit BaseGamePlayState(QorGame& game, bool needToFadeIn = true);

    void OnEnter() override;
    void OnExit() override;
    Ref<IState> OnEnterTime() override;

    /// Either takes over from a fade that is still running.
    void FadeIn() { FadeTo(1); }
    void FadeOut() { FadeTo(0); }

    QorGame& _game;

private:
    void FadeTo(float alpha);
    void RepeatFade();

    const bool _needToFadeIn;
    float _fadeTarget = 1;
};

}  // namespace Game
