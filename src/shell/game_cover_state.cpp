/*
 * Shows the cover screen and leads from it to a game mode or the lobby. Entering the screen, like
 * starting an offline mode, first brings the room connection down; the lobby needs that connection
 * and makes it if it is missing. Work that must wait is parked in `_afterDisconnection` or
 * `_afterFade`, while `_connecting` marks an attempt to reach the rooms. Each of the three is
 * emptied before what follows from it runs, so that step may park something new.
 */
#include "shell/game_cover_state.h"

#include "data/account_manager.h"
#include "display/easing.h"
#include "display/font_label_factory.h"
#include "display/qor_sound_effect_manager.h"
#include "framework/network.h"
#include "framework/qor_timer.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "scene/atlas.h"
#include "scene/stage.h"
#include "shell/adverts/video_rewards_button.h"
#include "shell/popups/loading_popup.h"
#include "shell/popups/notify_popup.h"
#include "shell/popups/set_language_popup.h"
#include "shell/room_roster.h"
#include "shell/seams.h"

namespace Game {
namespace {

constexpr const char* CoverImage = "img_cover";
constexpr float CornerMargin = 16;
/// A video that is skipped reports nothing, so the buttons come back by themselves.
constexpr float VideoTimeoutSeconds = 10;
constexpr int AnnouncedVideoGold = 500;

IRoomService& Rooms() { return Platform::Instance().Rooms(); }

Ref<IconTextButton> TextButton(std::string_view key) { return IconTextButton::CreateText(I18N::Translate(key)); }

}  // namespace

void GameCoverState::OnEnter() {
    // Listening starts before DisconnectNetwork below, whose continuation waits for
    // OnDisconnected.
    Hold(Rooms().Listen(*this));
    Stage::Atlases().LoadImage(CoverImage);
    QorSoundEffectManager::SetMuted(QorSoundEffectManager::IsMuted());

    _content = Make<QorContainer>();
    _content->SetAlpha(0);
    Stage::Instance().AddChildAtIndex(_content, 0);  // Under the root, and so under the popups.
    // Without a connection the screen is built before this call returns; otherwise it stays empty
    // until the rooms report the disconnection.
    DisconnectNetwork([this] { BuildScreen(); });
}

void GameCoverState::OnExit() {
    // The cover sprite goes before the image it shows is unloaded.
    _content.DisposeAndReset();
    _connecting.DisposeAndReset();
    Stage::Atlases().UnloadImage(CoverImage);
}

void GameCoverState::BuildScreen() {
    _content->AddChild(Make<QorSprite>(CoverImage));
    AddHiddenButtons();
    _playRamvelBtn = AddButton(TextButton("RamvelMode"),
                               [this] { StartMode([this] { Goto(Seams::Instance().CreateRamvelState(_game)); }); });
    _playRamvelBtn->SetPosition(0, -280);
    AddSettingButtons();

    const auto version = _content->AddChild(FontLabelFactory::CreateDefaultGlow(
        "Ver. " + Platform::Instance().Host().Version(), Constants::FontSize20, GameColors::White, GameColors::Black));
    version->SetAnchor(1, 0.5f);
    version->SetPosition(260, -230);
    FadeTo(1);
}

void GameCoverState::AddHiddenButtons() {
    const auto giveButtonsBack = [this] { SwitchBtnsTouchable(true); };
    const auto video = VideoRewardsButton::CreateDefault();
    video->OnStartQueryAd([this] { SwitchBtnsTouchable(false); })
        .OnNoNetwork(giveButtonsBack)
        .OnVideoNotReady(giveButtonsBack)
        .OnPlayingAdMovie([=, this] { Hold(QorTimer::DelayTime(giveButtonsBack, VideoTimeoutSeconds)); })
        .OnAdFinished([=] {
            giveButtonsBack();
            Make<NotifyPopup>(I18N::Translate("VideoRewards_EarnGold", AnnouncedVideoGold))->Show();
        });

    const auto startFreeBattle = [this] { Goto(Seams::Instance().CreateSinglePlayerState(_game, "bloodWallCity")); };
    const auto startStory = [this] { Goto(Seams::Instance().CreateDramaState(_game, "drama001")); };
    // ReleaseHiddenButton indexes this list with the value of a HiddenButton, so the order here
    // must match that enum.
    _hiddenButtons = {
        AddButton(video, {}),
        AddButton(TextButton("MultiPlayerMode"), [this] { JoinLobby(); }),
        AddButton(TextButton("SinglePlayerMode"), [=, this] { StartMode(startFreeBattle); }),
        AddButton(TextButton("StoryMode"), [=, this] { StartMode(startStory); }),
    };

    // `top` is the upper edge of the next button, and y grows upwards. It starts at 640 - 32 =
    // 608; a button 60 high is centred at 578, and the next one starts at 540.
    float top = Stage::HalfHeight - 32;
    for (const auto& button : _hiddenButtons) {
        button->SetY(top - button->Height() / 2);
        button->SetVisible(false);
        top -= button->Height() + 8;
    }
}

void GameCoverState::AddSettingButtons() {
    const auto toggleSpeaker = [this] {
        QorSoundEffectManager::SetMuted(!QorSoundEffectManager::IsMuted());
        ShowSpeakerState();
    };
    // Two buttons share one spot and one handler, and ShowSpeakerState shows the one that fits the
    // mute setting.
    _speakerOnBtn = AddButton(IconTextButton::CreateIcon("clip_speaker0000"), toggleSpeaker);
    _speakerOffBtn = AddButton(IconTextButton::CreateIcon("clip_speaker0001"), toggleSpeaker);
    const Vector2 size{_speakerOnBtn->Width(), _speakerOnBtn->Height()};
    // The bottom-left corner of the stage, moved in by the margin and half a button: for one of 80
    // x 80 the centre is (16 - 360 + 40, 16 - 640 + 40) = (-304, -584).
    const Vector2 corner = Vector2{CornerMargin - Stage::HalfWidth, CornerMargin - Stage::HalfHeight} + size / 2;
    _speakerOnBtn->SetPosition(corner);
    _speakerOffBtn->SetPosition(corner);
    ShowSpeakerState();

    const auto language = AddButton(IconTextButton::CreateIcon("icon_setLanguage0000"), [this] {
        // Guarded because the state keeps no hold on the popup, which may close after the state
        // has ended.
        Make<SetLanguagePopup>(Guard([this] { _playRamvelBtn->SetText(I18N::Translate("RamvelMode")); }))->Show();
    });
    language->SetPreferredWH(size);
    language->SetPosition(corner.x + size.x + CornerMargin, corner.y);
}

Ref<IconTextButton> GameCoverState::AddButton(Ref<IconTextButton> button, Callback onRelease) {
    if (onRelease) Hold(button->SignalRelease.Connect(std::move(onRelease)));
    // `_buttons` gathers every button made here, so that SwitchBtnsTouchable reaches them all.
    return _buttons.emplace_back(_content->AddChild(std::move(button)));
}

void GameCoverState::SwitchBtnsTouchable(bool yesOrNo) {
    for (const auto& button : _buttons) button->SetEnabled(yesOrNo);
}

void GameCoverState::ShowSpeakerState() {
    _speakerOnBtn->SetVisible(!QorSoundEffectManager::IsMuted());
    _speakerOffBtn->SetVisible(QorSoundEffectManager::IsMuted());
}

bool GameCoverState::ReleaseHiddenButton(HiddenButton which) {
    // The list is empty until BuildScreen has run, which may have to wait for a disconnection.
    if (_hiddenButtons.empty()) return false;
    IconTextButton& button = *_hiddenButtons[static_cast<size_t>(which)];
    // Disabled buttons mean that a mode, the lobby or a video is already under way, so the release
    // is refused. Being hidden does not matter.
    if (!button.IsEnabled()) return false;
    button.SignalRelease.Emit();
    return true;
}

void GameCoverState::StartMode(Callback enterMode) {
    // The buttons stay disabled through the disconnection and the fade, so a second mode cannot be
    // started from them meanwhile.
    SwitchBtnsTouchable(false);
    DisconnectNetwork([this, enterMode = std::move(enterMode)] { FadeOutShortly(enterMode); });
}

/// The pause lets the player see the button spring back.
void GameCoverState::FadeOutShortly(Callback afterwards) {
    Hold(QorTimer::DelayTime([this, afterwards = std::move(afterwards)] { FadeTo(0, afterwards); }));
}

void GameCoverState::JoinLobby() {
    SwitchBtnsTouchable(false);
    // With the connection already up there is nothing to wait for but the fade.
    if (Rooms().IsConnected()) return FadeOutShortly([this] { Goto(Seams::Instance().CreateLobbyState(_game)); });

    Hold(InternetUtils::CheckConnection(
        [this](const std::string& host) { host.empty() ? ReportNoConnection() : ConnectToRooms(); }));
}

void GameCoverState::ConnectToRooms() {
    const AccountModel& me = AccountManager::Mine();
    // The player's name and properties are set before connecting, so they are in place when the
    // connection is made.
    Rooms().SetLocalPlayer(
        me.nickname, MapData().Set(RoomRoster::NicknameProperty, me.nickname).Set(RoomRoster::UuidProperty, me.userId));
    // Set before Connect, because OnConnectedToMaster ignores a connection while `_connecting` is
    // empty.
    _connecting = Make<LoadingPopup>(I18N::Translate("Connecting"));
    _connecting->Show();
    Rooms().Connect();
    // This fade has no continuation: OnConnectedToMaster moves on to the lobby, whether or not the
    // fade has ended.
    FadeTo(0);
}

void GameCoverState::ReportNoConnection() {
    NotifyPopup::ShowNotConnected(Guard([this] { SwitchBtnsTouchable(true); }));
}

void GameCoverState::OnConnectedToMaster() {
    if (!_connecting) return;  // An echo of the room that was just left.
    std::exchange(_connecting, nullptr)->Close();
    Goto(Seams::Instance().CreateLobbyState(_game));
}

void GameCoverState::DisconnectNetwork(Callback afterwards) {
    if (!Rooms().IsConnected()) return afterwards();
    // Parked before Disconnect is called, in case the report comes from within that call. There is
    // one slot, so a second request made while waiting replaces the first.
    _afterDisconnection = std::move(afterwards);
    Rooms().Disconnect();
}

// Serves two cases. A failed attempt to connect closes its popup, brings the screen back and tells
// the player; a disconnection asked for by DisconnectNetwork runs the parked step. With neither
// pending, nothing happens.
void GameCoverState::OnDisconnected(DisconnectCause) {
    if (_connecting) {
        std::exchange(_connecting, nullptr)->Close();
        FadeTo(1);
        ReportNoConnection();
    }
    if (const Callback afterwards = std::exchange(_afterDisconnection, {})) afterwards();
}

/// Takes over from a fade that is still running.
void GameCoverState::FadeTo(float alpha, Callback afterwards) {
    _fadeTarget = alpha;
    // The step parked by an unfinished fade is replaced and will not run. After a failed
    // connection, for instance, FadeTo(1) turns the fade-out round from whatever alpha it has
    // reached.
    _afterFade = std::move(afterwards);
    Repeat(&GameCoverState::FadeStep);
}

void GameCoverState::FadeStep() {
    if (!Easing::Fade(*_content, _fadeTarget)) return;
    // Cancelled before the parked step runs, since that step may call FadeTo, and cancelling
    // afterwards would stop the new fade.
    CancelRepeat(&GameCoverState::FadeStep);
    if (const Callback afterwards = std::exchange(_afterFade, {})) afterwards();
}

}  // namespace Game
