#pragma once

#include <string>
#include <vector>

#include "studio.h"

namespace Baker {

/// One scope for each picture that the drawing declares, holding its `name` and its variables.
std::vector<Scope> DeclaredPictures(pugi::xml_node drawing, const Scope& outer);

/// The drawing as plain SVG: expressions computed, repeats unrolled and snippets pasted.
std::string Expand(pugi::xml_node drawing, const Scope& scope, Studio& studio);

}  // namespace Baker
