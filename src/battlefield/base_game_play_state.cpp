/*
 * Runs the entry, the frame tick and the exit that the play states share. On entry the game is
 * either shown at once or hidden until a delayed call starts a repeated step, which moves its
 * alpha to a stored target and then cancels itself. On exit the alpha goes back to 1, so a fade
 * cut short does not leave the game dimmed.
 */
#include "battlefield/base_game_play_state.h"

#include "battlefield/map/collider_layer.h"
#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/me.h"
#include "data/account_manager.h"
#include "display/easing.h"
#include "display/qor_sound_effect_manager.h"
#include "framework/qor_timer.h"
#include "shell/qor_game.h"

namespace Game {
namespace {

constexpr float FadeDelaySeconds = 0.2f;
constexpr int FramesPerDepthSort = 5;

}  // namespace

BaseGamePlayState::BaseGamePlayState(QorGame& game, bool needToFadeIn) : _game(game), _needToFadeIn(needToFadeIn) {}

void BaseGamePlayState::OnEnter() {
    _game.SetAlpha(_needToFadeIn ? 0 : 1);
    if (!_needToFadeIn) return;
    Hold(QorTimer::DelayTime([this] { FadeIn(); }, FadeDelaySeconds));
}

void BaseGamePlayState::FadeTo(float alpha) {
    // RepeatFade reads this field on every run, so a new target redirects a fade already under
    // way.
    _fadeTarget = alpha;
    Repeat(&BaseGamePlayState::RepeatFade);
}

void BaseGamePlayState::RepeatFade() {
    if (Easing::Fade(_game, _fadeTarget)) CancelRepeat(&BaseGamePlayState::RepeatFade);
}

Ref<IState> BaseGamePlayState::OnEnterTime() {
    if (EveryNthFrame(FramesPerDepthSort) && TileMapManager::Exists()) {
        TileMapManager::Current().TankLayer().SortByDepth();
    }
    return Retain;
}

void BaseGamePlayState::OnExit() {
    Me::Reset();
    if (QorSoundEffectManager::Exists()) QorSoundEffectManager::Instance().Reset();
    if (AccountManager::Exists()) AccountManager::Instance().ClearOtherAccounts();
    _game.SetAlpha(1);
    _game.ResetBeforeExit();
}

}  // namespace Game
