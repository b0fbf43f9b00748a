/*
 * Checks the sound manager against a simulated audio device that records what was played and what
 * is still playing. Effects are addressed by the id that PlaySound returns, while music has a
 * single slot, and one mute switch affects both the device and the stored preference.
 */
#include "support/toolkit_test.h"

namespace Game {
namespace {

class Sound : public ToolkitTest {
protected:
    static QorSoundEffectManager& Manager() { return QorSoundEffectManager::Instance(); }
    std::vector<PlayedSound> Playing() { return Device().Audio().Playing(); }
};

TEST_F(Sound, FadesWithDistance) {
    constexpr Vector2Int Nowhere = Constants::Vector2IntDummy;
    const struct {
        Vector2Int PlayAt, MyLoc;
        float Volume;
    } cases[] = {{{0, 8}, {}, 0.7f}, {{12, 0}, {}, 0.35f}, {{0, 20}, {}, 0}, {Nowhere, {}, 0.7f}, {{}, Nowhere, 0.7f}};
    for (const auto& [playAt, myLoc, volume] : cases) {
        Manager().PlaySound("snd_explode", playAt, myLoc);
        EXPECT_FLOAT_EQ(Device().Audio().History.back().Volume, volume);
    }

    // Clears the earlier sounds, so that the loop is the first one playing.
    Manager().Reset();
    Manager().UpdateSoundVolume(Manager().PlaySound("snd_explode", true), {12, 0}, {});
    EXPECT_FLOAT_EQ(Playing().at(0).Volume, 0.35f);
}

TEST_F(Sound, AnOldIdNeverTouchesAnotherSound) {
    const int beforeReset = Manager().PlaySound("snd_bullet");
    Manager().Reset();
    const int finished = Manager().PlaySound("snd_bullet");
    ASSERT_TRUE(WaitUntil([&] { return Playing().empty(); }));
    const int loop = Manager().PlaySound("snd_explode", true);
    // Ids from before a reset, of a sound that has ended and of one that does not exist. A
    // distance of 99 would silence the loop if one of them reached it.
    for (const int stale : {beforeReset, finished, Manager().PlaySound("snd_missing")}) {
        Manager().StopSound(stale);
        Manager().UpdateSoundVolume(stale, {99, 0}, {});
    }
    ASSERT_EQ(Playing().size(), 1U);
    EXPECT_FLOAT_EQ(Playing()[0].Volume, 0.7f);
    // The id of the loop itself still works.
    Manager().StopSound(loop);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(Sound, OnlyLoopsOutlastAMute) {
    Manager().PlaySound("snd_explode");
    QorSoundEffectManager::SetMuted(true);
    EXPECT_TRUE(Device().Audio().IsListenerPaused());
    EXPECT_FALSE(PlayerPrefsManager::IsSpeakerOn());
    Manager().PlaySound("snd_bullet");
    Manager().PlaySound("snd_laser_preloading", true);

    QorSoundEffectManager::SetMuted(false);
    EXPECT_EQ(Device().Audio().ListenerVolume(), 1);
    // The effect cut off by the mute and the one started during it are both gone; the loop started
    // meanwhile is heard now.
    ASSERT_EQ(Playing().size(), 1U);
    EXPECT_EQ(Playing()[0].Path, "Audio/snd_laser_preloading");
}

TEST_F(Sound, MusicStartsAgainOnlyWhenAskedOrStopped) {
    const auto starts = [&] { return Device().Audio().TimesPlayed("Audio/bgm_playing"); };
    Manager().PlayMusic("bgm_playing", 1, false);
    Manager().PlayMusic("bgm_playing", 1, false);
    EXPECT_EQ(starts(), 1);
    // With true the same music starts over, while false leaves it running.
    Manager().PlayMusic("bgm_playing", 1, true);
    EXPECT_EQ(starts(), 2);
    Manager().StopMusic();
    Manager().PlayMusic("bgm_playing", 1, false);
    EXPECT_EQ(Playing().size(), 1U);
    // Music that cannot be found still ends the one before it.
    Manager().PlayMusic("bgm_missing", 1, false);
    EXPECT_TRUE(Playing().empty());
}

}  // namespace
}  // namespace Game
