#pragma once

#include "data/remote_message.h"

namespace Game {

/// Whether a message from another player is of a known kind, has that kind's fields with their exact types, and holds
/// only finite floats and short texts. Whether the values make sense in this battle is for the receiver to judge.
bool IsWellFormed(const RemoteMessage& message);

}  // namespace Game
