#pragma once

#include <cstddef>
#include <string_view>

namespace Rooms {

/// Room names and nicknames are drawn on the other players' screens. The game's own room names ("test room_9999") are
/// well within this, and one of as many Chinese characters still fits a line of the lobby.
inline constexpr size_t MaxRoomNameCharacters = 18;
/// The game's own nicknames ("Guest", "訪客") are well within this, and one of as many Chinese characters still fits
/// the room page's news of a player who came or went.
inline constexpr size_t MaxNicknameCharacters = 12;

/// Valid UTF-8 of one to so many characters, not all of them blank, and none a control, an invisible format character
/// (such as the marks that turn a line's direction) or a line or paragraph separator. The server refuses other names,
/// and the client does not believe any that a server passes on.
bool IsFitRoomName(std::string_view name);
bool IsFitNickname(std::string_view name);

}  // namespace Rooms
