#pragma once

#include <cstdint>

namespace QorLib {

/// Channels from 0 to 1, alpha not multiplied in. Opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromHex(uint32_t rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    constexpr Color Faded(float alpha) const { return {r, g, b, a * alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace QorLib
