#pragma once

namespace QorLib {}

namespace Game {

using namespace QorLib;

}  // namespace Game
