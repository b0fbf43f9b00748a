/*
 * Checks sound twice: once through the real mixer and once through the headless device that the
 * engine tests use. For the mixer, SDL writes its output to a file, and the loudest sample in it
 * tells what would have been heard. These tests run in real time and wait with sleeps, while the
 * headless one advances game time by steps. The mixer reads its driver from the environment, so
 * the variables must be set before a MixerAudio is made.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/desktop/mixer_audio.h"
#include "platform/folder_resources.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace QorLib {
namespace {

using namespace std::chrono_literals;

constexpr const char* Effect = "Audio/snd_bullet";
constexpr const char* Music = "Audio/bgm_playing";

class Mixer : public testing::Test {
protected:
    /// The loudest sample that reaches the speakers while the action runs.
    template <class Action>
    int Record(Action action) {
        const TemporaryFolder folder;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.Path() / "mix").c_str(), 1);
        {
            // The inner scope closes the device before the file is read. Without it the end of the
            // mix might not have been written yet.
            MixerAudio audio(resources);
            action(audio);
        }
        const std::string mix = FolderResources(folder.Path()).Read("mix");
        int peak = 0;
        for (size_t i = 0; i + 1 < mix.size(); i += 2) {
            // Samples are 16 bits with the low byte first. Only the high byte carries the sign:
            // the bytes 0 and 128 give -128 * 256 + 0 = -32768, whose absolute value still fits an
            // int.
            peak = std::max(peak, std::abs(static_cast<int8_t>(mix[i + 1]) * 256 + static_cast<uint8_t>(mix[i])));
        }
        return peak;
    }

    static void PlayOut(IAudioSource& source) {
        // The wait is limited to 2000 naps of 10 ms, about 20 seconds, so a sound that never ends
        // fails the test instead of hanging it.
        for (int i = 0; i < 2000 && source.IsPlaying(); ++i) std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(source.IsPlaying());
    }

    FolderResources resources{FolderResources::BesideProgram()};
};

TEST_F(Mixer, AnEffectIsAsLoudAsItsSourceAndTheListenerSayOnAnyChannel) {
    const auto peak = [&](float volume, float listenerVolume, int sourceCount) {
        return Record([&](IAudio& audio) {
            std::vector<std::unique_ptr<IAudioSource>> sources(sourceCount);
            for (auto& source : sources) source = audio.CreateSource();
            audio.SetListenerVolume(listenerVolume);
            sources.back()->Play(audio.LoadClip(Effect), false, volume);
            PlayOut(*sources.back());
        });
    };
    const int full = peak(1, 1, 1);
    // A silent mixer would pass the comparison below with 0 against 0, so the full volume has to
    // be clearly audible first.
    EXPECT_GT(full, 2000);
    // Half of a half is a quarter. The sound plays on the last of 40 sources, and the 2 allows for
    // rounding.
    EXPECT_NEAR(peak(0.5f, 0.5f, 40), full / 4, 2);
}

TEST_F(Mixer, APausedListenerHoldsWhatIsStartedUntilItResumes) {
    for (const bool resumes : {false, true}) {
        const int peak = Record([&](IAudio& audio) {
            const auto effect = audio.CreateSource();
            const auto music = audio.CreateSource();
            audio.SetListenerPaused(true);
            // The effect has volume 0 and serves as a clock. The peak comes from the music alone,
            // which gets at least the length of the effect to reach the mix.
            effect->Play(audio.LoadClip(Effect), false, 0);
            music->Play(audio.LoadClip(Music), true, 1);
            std::this_thread::sleep_for(600ms);
            EXPECT_TRUE(effect->IsPlaying());
            // Returning here closes the device while it is still paused, so the recording must
            // contain nothing but silence.
            if (!resumes) return;
            audio.SetListenerPaused(false);
            PlayOut(*effect);
            EXPECT_TRUE(music->IsPlaying());
        });
        EXPECT_EQ(peak > 0, resumes);
    }
}

TEST_F(Mixer, WithoutADeviceTheGameIsSilent) {
    // No driver has this name, so opening the device fails. Even a looping sound then counts as
    // not playing, and the calls must still be harmless.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    MixerAudio audio(resources);
    audio.SetListenerPaused(false);
    const auto source = audio.CreateSource();
    source->Play(audio.LoadClip(Effect), true, 1);
    source->SetVolume(0.5f);
    EXPECT_FALSE(source->IsPlaying());
}

using HeadlessAudio = EngineTest;

TEST_F(HeadlessAudio, ClipsEndInGameTimeThatIsNotPaused) {
    RecordingAudio& audio = Device().Audio();
    const auto effect = audio.CreateSource();
    const auto music = audio.CreateSource();
    effect->Play(audio.LoadClip(Effect), false, 1);
    music->Play(audio.LoadClip(Music), false, 1);
    audio.SetListenerPaused(true);
    Wait(5000);
    audio.SetListenerPaused(false);
    // One step after resuming, the effect is still on, so the 5000 ms of pause were not counted
    // towards its length.
    Step();
    EXPECT_TRUE(effect->IsPlaying());
    Wait(5000);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    // The music was not set to loop, so it has to end by itself within 300 seconds of game time.
    EXPECT_TRUE(WaitUntil([&] { return audio.Playing().empty(); }, 300'000));
}

}  // namespace
}  // namespace QorLib
