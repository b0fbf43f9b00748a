#pragma once

#include <vector>

#include "picture.h"

namespace Baker {

/// The pictures side by side on the battlefield's sand, each frame on a patch of its size, under the picture's name.
Bitmap DrawContactSheet(const std::vector<Picture>& pictures);

}  // namespace Baker
