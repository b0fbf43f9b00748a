/*
 * Tests the cover screen: which mode it starts, that it starts only one, and that it becomes
 * usable again after a failure. The fixture replaces the functions that create the modes, so
 * starting one merely adds its name to _started. The room service is scripted, and a test plays
 * its part by setting Connected and reporting events to the listener. Buttons that can't be tapped
 * are released through ReleaseHiddenButton.
 */
#include "data/account_manager.h"
#include "shell/game_cover_state.h"
#include "shell/popups/popup_manager.h"
#include "shell/seams.h"
#include "shell/shell_test.h"

namespace Game {
namespace {

using enum GameCoverState::HiddenButton;

class Cover : public ShellTest {
protected:
    Cover() {
        // The functions below outlive the constructor, so they copy this lambda, which itself
        // holds the fixture. The state it makes is empty and puts nothing on the stage.
        const auto start = [this](std::string name) -> Ref<State> {
            struct Mode final : State {};
            _started.push_back(std::move(name));
            return Make<Mode>();
        };
        Seams& seams = Seams::Instance();
        seams.CreateRamvelState = [=](QorGame&) { return start("castle"); };
        seams.CreateLobbyState = [=](QorGame&) { return start("lobby"); };
        seams.CreateSinglePlayerState = [=](QorGame&, const std::string& map) { return start("battle " + map); };
        seams.CreateDramaState = [=](QorGame&, const std::string& story) { return start("story " + story); };
    }

    static std::string PlayText() { return I18N::Translate("RamvelMode"); }
    static bool ShowsNoConnection() { return Shows(I18N::Translate("InternetNotConnected")); }

    // Compares the whole list, so it also fails if some mode had started before the tap.
    void ExpectTheCoverToWork() {
        TapLabel(PlayText());
        Wait(500);
        EXPECT_EQ(_started, std::vector<std::string>{"castle"});
    }

    std::vector<std::string> _started;
};

TEST_F(Cover, AModeStartsOnceEvenWhenTappedTwiceDuringTheFadeIn) {
    Enter<GameCoverState>();
    Tap({0, -280});
    Tap({0, -280});
    Wait(1000);
    EXPECT_EQ(_started, std::vector<std::string>{"castle"});
    EXPECT_EQ(Stage::Instance().ChildCount(), 1) << "the cover has left something on the stage";
}

TEST_F(Cover, TheOtherModesCannotBeTappedButAreThere) {
    const auto cover = Enter<GameCoverState>();
    // Fifteen taps down the middle, from y = 630 to y = 210. Had one of them hit a button, its
    // mode would turn up in _started below.
    for (float y = 630; y > 200; y -= 30) Tap({0, y});
    EXPECT_TRUE(cover->ReleaseHiddenButton(Story));
    // The story has been chosen already, so this cover refuses a second mode; it takes a new cover
    // to start the battle.
    EXPECT_FALSE(cover->ReleaseHiddenButton(FreeBattle));
    Wait(500);
    EXPECT_TRUE(Enter<GameCoverState>()->ReleaseHiddenButton(FreeBattle));
    Wait(500);
    EXPECT_EQ(_started, (std::vector<std::string>{"story drama001", "battle bloodWallCity"}));
}

TEST_F(Cover, WaitsForTheRoomServiceToHangUpForWhateverReason) {
    Rooms().Connected = true;
    Enter<GameCoverState>();
    Rooms().Report(&IRoomListener::OnConnectedToMaster);
    Wait(500);
    EXPECT_EQ(Rooms().Requests, std::vector<std::string>{"Disconnect"});
    EXPECT_FALSE(Shows(PlayText()));

    // The flag changes before the report, so that the cover finds the service disconnected when it
    // is told. The cause is a lost connection, not an answer to the request, and must do just as
    // well.
    Rooms().Connected = false;
    Rooms().Report(&IRoomListener::OnDisconnected, DisconnectCause::ConnectionLost);
    Wait(200);
    ExpectTheCoverToWork();
}

TEST_F(Cover, TheLobbyFollowsOnceConnected) {
    Device().Web().IsOnline = true;
    Enter<GameCoverState>()->ReleaseHiddenButton(Lobby);
    Wait(1000);
    EXPECT_TRUE(Shows("Connecting"));
    EXPECT_FALSE(Shows(PlayText())) << "the fade-out began during the fade-in, and must win";
    EXPECT_EQ(Rooms().Requests, std::vector<std::string>{"Connect"});
    EXPECT_EQ(Rooms().Local.Properties.GetString("uuid"), AccountManager::Mine().userId);

    Rooms().Report(&IRoomListener::OnConnectedToMaster);
    // No frame has passed since the report, so the lobby is started from within it. The popup
    // takes longer: 250 ms are 15 frames, enough for its closing.
    EXPECT_EQ(_started, std::vector<std::string>{"lobby"});
    Wait(250);
    EXPECT_FALSE(PopupManager::Instance().HasModalPopup());
}

TEST_F(Cover, ComesBackWhenTheLobbyIsOutOfReach) {
    for (const bool isOnline : {false, true}) {
        _started.clear();
        Device().Web().IsOnline = isOnline;
        Enter<GameCoverState>()->ReleaseHiddenButton(Lobby);
        Wait(500);
        // Offline, the notice has to come without any word from the service; online, only after
        // the attempt has failed.
        if (isOnline) Rooms().Report(&IRoomListener::OnDisconnected, DisconnectCause::ConnectFailed);
        EXPECT_TRUE(WaitUntil(ShowsNoConnection, 200));
        Wait(2200);

        const bool wasSpeakerOn = PlayerPrefsManager::IsSpeakerOn();
        // The first tap flips the setting and the second flips it back, so the next round begins
        // with the same one.
        for (const bool isOn : {!wasSpeakerOn, wasSpeakerOn}) {
            Tap({-300, -590});
            EXPECT_EQ(PlayerPrefsManager::IsSpeakerOn(), isOn);
        }
        ExpectTheCoverToWork();
    }
}

TEST_F(Cover, AVideoSilencesTheGameCoversItAndGrantsNothing) {
    Device().Web().IsOnline = true;
    const auto cover = Enter<GameCoverState>();
    Wait(500);
    cover->ReleaseHiddenButton(Video);
    ASSERT_TRUE(WaitUntil([&] { return Shows("2"); }));
    EXPECT_TRUE(Device().Audio().IsListenerPaused());

    EXPECT_TRUE(WaitUntil([&] { return Shows(I18N::Translate("VideoRewards_EarnGold", 500)); }, 3000));
    EXPECT_FALSE(Device().Audio().IsListenerPaused());
    // The notice speaks of 500 coins, but the player's purse stays at zero.
    EXPECT_EQ(PlayerPrefsManager::GoldCoins(), 0);
    ExpectTheCoverToWork();
}

}  // namespace
}  // namespace Game
