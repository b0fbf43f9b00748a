/*
 * Draws random numbers and GUIDs from the platform's dice and keeps no generator state of its own.
 * The one-argument forms call the two-argument ones with a lower bound of zero.
 */
#include "framework/random_utils.h"

#include "platform/platform.h"
#include "platform/random.h"

namespace QorLib::RandomUtils {

int Next(int maxExclusive) { return Next(0, maxExclusive); }

int Next(int minInclusive, int maxExclusive) { return Platform::Instance().Dice().Range(minInclusive, maxExclusive); }

float Next(float maxInclusive) { return Next(0.0f, maxInclusive); }

float Next(float minInclusive, float maxInclusive) {
    return Platform::Instance().Dice().Range(minInclusive, maxInclusive);
}

std::string NewGuid() { return Platform::Instance().Dice().NewGuid(); }

}  // namespace QorLib::RandomUtils
