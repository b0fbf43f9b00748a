#pragma once

#include <string>
#include <vector>

#include "value.h"

namespace Baker {

/// Calls one of the functions that drawings may use. Throws for an unknown name or a wrong number of arguments.
Value Call(const std::string& name, const std::vector<Value>& arguments);

}  // namespace Baker
