// YAML text as a content tree.
#pragma once

#include "engine/base/node.h"

namespace lumora {

// `file` is the name that mistakes are reported under.
Node ReadYaml(const std::string& text, std::string_view file);

}  // namespace lumora
