/*
 * Draws numbers from two separate SplitMix64 states, one for the game's ranges and one for
 * identities, so making a GUID does not shift the game's sequence.
 */
#include "platform/random.h"

#include <algorithm>
#include <random>

#include <fmt/core.h>

namespace QorLib {
namespace {

/// SplitMix64.
uint64_t Next(uint64_t& state) {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

}  // namespace

uint64_t Random::UnpredictableSeed() {
    std::random_device entropy;
    return uint64_t{entropy()} << 32 | entropy();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because the span of the full int range, 4294967295, does not fit an int.
    const auto span = static_cast<uint64_t>(int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next(_state) % span));
}

float Random::Range(float min, float max) {
    constexpr float Steps = (1 << 24) - 1;
    // The top 24 bits give 0 to 16777215, which a float holds exactly, so the fraction reaches
    // both 0 and 1.
    const float fraction = static_cast<float>(Next(_state) >> 40) / Steps;
    // Rounding could step just past an end; the bounds are sorted because `min` may be the larger.
    return std::clamp(min + (max - min) * fraction, std::min(min, max), std::max(min, max));
}

std::string Random::NewGuid() {
    const uint64_t high = Next(_identityState);
    const uint64_t low = Next(_identityState);
    // The fixed 4 marks a random GUID, and 14 random bits under 0x8000 give a group from 8000 to
    // bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace QorLib
