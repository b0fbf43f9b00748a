#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Rooms {

inline constexpr uint32_t ProtocolVersion = 1;
inline constexpr int MaxPlayersPerRoom = 8;
inline constexpr size_t MaxRequestBytes = 16 << 10;
/// A peer that has answered nothing for this long is gone.
inline constexpr uint32_t SilenceLimitMs = 8000;

struct Address {
    std::string Host;
    uint16_t Port = 0;

    /// From "HOST:PORT".
    static std::optional<Address> Parse(std::string_view text);
    std::string ToString() const;
};

}  // namespace Rooms
