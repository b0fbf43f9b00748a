/*
 * Slides a settings panel in from the left edge, switches the sound, opens the language dialog,
 * and returns to the main screen by itself after a while. Swipes lead to the store, the battle or
 * the garage. `PauseBackground` and `ResumeBackground` work as a pair on the return timer, the
 * swipe area and the help button. The screen starts paused, resumes once the panel has arrived,
 * and pauses again for the dialog and for the slide-out that precedes the next screen.
 */
#include "defence_screens/game_ramvel_settings_state.h"

#include "battlefield/controls/draggable_area.h"
#include "defence/column.h"
#include "defence/game_ramvel_main_state.h"
#include "defence/game_ramvel_play_state.h"
#include "defence/help_button.h"
#include "defence_screens/game_ramvel_garage_state.h"
#include "defence_screens/gesture_help_states.h"
#include "defence_screens/store/game_ramvel_store_state.h"
#include "display/easing.h"
#include "display/qor_sound_effect_manager.h"
#include "framework/game_camera.h"
#include "shell/popups/set_language_popup.h"
#include "shell/qor_game.h"
#include "shell/triggers.h"

namespace Game {
namespace {

// In milliseconds, counted from the moment the panel is in place or the dialog has handed back
// control.
constexpr int DelayTimeToGoBack = 4500;

constexpr float PanelTop = 480;
/// The panel's left rim stays out of sight.
constexpr float Overhang = 36;
constexpr float PaddingTop = 36;
constexpr float PaddingBottom = 360;
constexpr float PaddingLeading = 50;
constexpr float PaddingTrailing = 24;
constexpr float GapV = 16;

constexpr float SlideOutRate = 0.4f;
constexpr float SlideOutMinDis = 1;

}  // namespace

/// Its origin is the middle of its top edge. It starts just off the screen.
class GameRamvelSettingsState::Panel final : public QorContainer {
public:
    Panel() {
        const auto buttons = AddChild(Make<Column>());
        // Makes up for the unequal paddings: (50 - 24) / 2 = 13 to the right puts the buttons
        // midway between them.
        buttons->SetX((PaddingLeading - PaddingTrailing) / 2);
        buttons->Append(SpeakerOnBtn, PaddingTop);
        // Lies exactly over its twin, so it needs no row of its own. The twin must have been
        // appended first, or its position would not be final.
        buttons->AddChild(SpeakerOffBtn)->SetPosition(SpeakerOnBtn->GetPosition());
        LanguageBtn->SetPreferredWH({SpeakerOnBtn->Width(), SpeakerOnBtn->Height()});
        buttons->Append(LanguageBtn, GapV);
        ShowSpeakerSetting();

        // Sized last, because its height depends on the finished column.
        _frame->SetWidthHeight(PaddingLeading + SpeakerOnBtn->Width() + PaddingTrailing,
                               buttons->Height() + PaddingBottom);
        _frame->SetY(-_frame->Height() / 2);
        SetPosition(HiddenX(), PanelTop);
    }

    // With a half width of 320 and a frame 134 wide, this is -387, which puts the right rim on the
    // screen's edge. `ShownX` is then -289, with the left rim at -356, 36 beyond the edge.
    float HiddenX() const { return -GameCamera::Default().HalfWidth() - _frame->Width() / 2; }
    float ShownX() const { return HiddenX() + _frame->Width() - Overhang; }

    void ShowSpeakerSetting() const {
        SpeakerOffBtn->SetVisible(QorSoundEffectManager::IsMuted());
        SpeakerOnBtn->SetVisible(!SpeakerOffBtn->IsVisible());
    }

    const Ref<IconTextButton> SpeakerOnBtn = IconTextButton::CreateIcon("clip_speaker0000");
    const Ref<IconTextButton> SpeakerOffBtn = IconTextButton::CreateIcon("clip_speaker0001");
    const Ref<IconTextButton> LanguageBtn = IconTextButton::CreateIcon("icon_setLanguage0000");

private:
    // Added while the members are initialised, so it comes before the column among the children.
    const Ref<NineGridContainer> _frame = AddChild(Make<NineGridContainer>(NineGridContainer::GreenFrame));
};

template <class Screen>
void GameRamvelSettingsState::SlideOutTo() {
    // Stops the swipe area and the timer first, so that neither can start a second slide-out
    // during this one.
    PauseBackground();
    // The panel vanishes at once: its slide only sets the pace.
    _panel->SetAlpha(0);
    Repeat([this] {
        if (Easing::GlideX(*_panel, _panel->HiddenX(), SlideOutRate, SlideOutMinDis)) Goto(Make<Screen>(_host));
    });
}

void GameRamvelSettingsState::OnEnter() {
    QorContainer& layer = _host.Game().DraggableLayer();
    _draggingArea = layer.AddChild(Make<DraggableArea>(false));
    _draggingArea->OnDragLeft([this] { SlideOutTo<GameRamvelStoreState>(); })
        .OnDragDown([this] { SlideOutTo<GameRamvelPlayState>(); })
        .OnDragUp([this] { SlideOutTo<GameRamvelGarageState>(); });
    _panel = layer.AddChild(Make<Panel>());
    _helpBtn = Make<HelpButton>([this] { Goto(Make<GameRamvelMainGestureDescState>(_host)); });
    // Must follow the creation of the swipe area and the help button, as it uses both.
    PauseBackground();
    Repeat(&GameRamvelSettingsState::SlideIn);
}

void GameRamvelSettingsState::OnExit() {
    _draggingArea->Dispose();
    _panel->Dispose();
    _helpBtn->Dispose();
}

// The panel's buttons are connected only on arrival, so they do nothing while it moves in.
// Cancelling the repeat keeps them from being connected twice.
void GameRamvelSettingsState::SlideIn() {
    if (!Easing::GlideX(*_panel, _panel->ShownX())) return;
    CancelRepeat(&GameRamvelSettingsState::SlideIn);
    ResumeBackground();
    Hold(_panel->SpeakerOnBtn->SignalRelease.Connect([this] { OnSpeakerBtnRelease(); }));
    Hold(_panel->SpeakerOffBtn->SignalRelease.Connect([this] { OnSpeakerBtnRelease(); }));
    Hold(_panel->LanguageBtn->SignalRelease.Connect([this] { OnLanguageBtnRelease(); }));
}

void GameRamvelSettingsState::DelayToGoBack() { SlideOutTo<GameRamvelMainState>(); }

void GameRamvelSettingsState::OnSpeakerBtnRelease() {
    Delay(&GameRamvelSettingsState::DelayToGoBack, DelayTimeToGoBack);
    QorSoundEffectManager::SetMuted(!QorSoundEffectManager::IsMuted());
    // Reads the muted flag back, so it has to come after the change.
    _panel->ShowSpeakerSetting();
}

void GameRamvelSettingsState::OnLanguageBtnRelease() {
    PauseBackground();
    // `ResumeBackground` brings it back when the dialog is done.
    _helpBtn->SetVisible(false);
    // Opened during the slide-out, the dialog outlives this screen. The dashboard must hear of a change even so.
    const auto refreshDashboard = [] {
        QorGame::Instance().StatefulObj().Send(Triggers::RamvelDashboardTopicId,
                                               RamvelCommand{.RefreshLanguage = true});
    };
    Make<SetLanguagePopup>(refreshDashboard)->Show(Guard([this] { ResumeBackground(); }));
}

void GameRamvelSettingsState::PauseBackground() {
    // Without this the screen could slide away by itself under an open dialog.
    CancelDelay(&GameRamvelSettingsState::DelayToGoBack);
    _draggingArea->Stop();
    _helpBtn->SetEnabled(false);
}

void GameRamvelSettingsState::ResumeBackground() {
    Delay(&GameRamvelSettingsState::DelayToGoBack, DelayTimeToGoBack);
    _draggingArea->Resume();
    _helpBtn->SetEnabled(true);
    _helpBtn->SetVisible(true);
}

}  // namespace Game
