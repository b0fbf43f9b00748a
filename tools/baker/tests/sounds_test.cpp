/*
 * Decodes the baked sounds with sox and checks their samples for loudness, for quiet ends and for
 * smooth loops. Samples runs the command and gathers its output, and both tests pass the result to
 * ExpectAudibleWithHeadroom before they look at the ends.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int Rate = 44100;

/// The first channel of a baked sound.
std::vector<int16_t> Samples(const std::string& file) {
    // Without dither (-D) the samples are the same on each run. The output is raw 16-bit numbers,
    // which the loop below reads as they are.
    const std::string command = "sox -D '" RAMVEL_RESOURCES "/Audio/" + file + "' -t s16 - remix 1";
    std::vector<int16_t> samples;
    FILE* pipe = popen(command.c_str(), "r");
    int16_t block[4096];
    while (size_t count = fread(block, sizeof *block, std::size(block), pipe)) {
        samples.insert(samples.end(), block, block + count);
    }
    // Sox reports a missing or broken file only through its exit status, which pclose returns.
    if (pclose(pipe) != 0 || samples.empty()) throw std::runtime_error("cannot read " + file);
    return samples;
}

void ExpectAudibleWithHeadroom(const std::vector<int16_t>& samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // The weaker of the two swings must pass the lower limit and the stronger must stay below the
    // upper one. Negating happens in int, so -32768 does not overflow.
    EXPECT_GT(std::min<int>(-low, high), 2000);
    EXPECT_LT(std::max<int>(-low, high), 24000);
}

TEST(Sounds, EffectsAreHeardAndEndInSilence) {
    for (std::string name :
         {"mouse_down", "coin", "bullet", "bullet_hit", "hit_iron", "missile_fire", "mortar", "landmine_setting",
          "explode", "explode_short", "explode_mini", "laser_reducing", "chainBola_setting"}) {
        SCOPED_TRACE(name);
        const auto samples = Samples("snd_" + name + ".wav");
        ExpectAudibleWithHeadroom(samples);
        // A sound that starts or stops far from zero would click.
        EXPECT_NEAR(samples.front(), 0, 16);
        EXPECT_NEAR(samples.back(), 0, 16);
    }
}

TEST(Sounds, LoopsJoinWithoutAClick) {
    const std::pair<const char*, size_t> loops[] = {
        {"snd_laser_preloading.wav", 1}, {"snd_laser.wav", 1}, {"snd_chainBola.wav", 1}, {"bgm_playing.ogg", 60}};
    for (auto [file, leastSeconds] : loops) {
        SCOPED_TRACE(file);
        const auto samples = Samples(file);
        ExpectAudibleWithHeadroom(samples);
        // Stops the test here if the sound is too short, since the loop below reads 440 steps from
        // either end. For 60 seconds this asks for 2,646,000 samples.
        ASSERT_GE(samples.size(), leastSeconds * Rate);

        // The step across the join is no greater than those that the sound takes just before and after it.
        int greatestStep = 0;
        // Looks at a hundredth of a second, 441 samples, at the start and at the end.
        for (size_t i = 1; i < Rate / 100; ++i) {
            greatestStep = std::max({greatestStep, std::abs(samples[i] - samples[i - 1]),
                                     std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), greatestStep);
    }
}

}  // namespace
