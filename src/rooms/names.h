#pragma once

#include <cstddef>
#include <string_view>

namespace Rooms {

/// Room names and nicknames are drawn on the other players' screens. The game's own ("test room_9999", "Guest") are
/// well within this, and a room name of as many Chinese characters still fits a line of the lobby.
inline constexpr size_t MaxNameCharacters = 18;

/// Valid UTF-8 of one to `MaxNameCharacters` characters, none of them a control, an invisible format character (such
/// as the marks that turn a line's direction) or a line or paragraph separator. The server refuses other names, and
/// the client does not believe any that a server passes on.
bool IsFitName(std::string_view name);

}  // namespace Rooms
