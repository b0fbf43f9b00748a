/*
 * Splits and joins server addresses in the form of host, colon and port.
 */
#include "rooms/protocol.h"

#include <charconv>

namespace Rooms {

std::optional<Address> Address::Parse(std::string_view text) {
    // The last colon counts, so "::1:80" gives the host "::1" and port 80.
    const size_t colon = text.rfind(':');
    if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
    Address address{std::string(text.substr(0, colon))};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.Port);
    // Refuses an empty port, one above 65535 and anything after the digits.
    if (error != std::errc() || stop != end) return std::nullopt;
    return address;
}

std::string Address::ToString() const { return Host + ':' + std::to_string(Port); }

}  // namespace Rooms
