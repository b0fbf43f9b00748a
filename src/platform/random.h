#pragma once

#include <cstdint>
#include <string>

namespace QorLib {

/// A small generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    /// Identities are drawn from a stream of their own, so two devices can share a seed and still tell each other
    /// apart.
    Random(uint64_t seed, uint64_t identitySeed) : _state(seed), _identityState(~identitySeed) {}

    /// From the system's entropy.
    static uint64_t UnpredictableSeed();

    /// From `min` up to but not including `maxExclusive`; `min` when that range is empty.
    int Range(int min, int maxExclusive);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// Such as "0f8fad5b-d9cb-469f-a165-70867728950e".
    std::string NewGuid();

private:
    uint64_t _state;
    uint64_t _identityState;
};

}  // namespace QorLib
