#pragma once

#include <string>
#include <string_view>

#include "value.h"

namespace Baker {

/// Replaces every `{{ expression }}` in the text by its value.
std::string Substitute(std::string_view text, const Scope& scope);

}  // namespace Baker
