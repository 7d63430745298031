// The sums and choices that content writes as $(...).
#pragma once

#include <functional>

#include "engine/base/node.h"

namespace lumora {

// Gives a variable's value, or null when there is no such variable.
using VariableLookup = std::function<const Node*(std::string_view name)>;

// Mistakes are reported at `place`.
Node Evaluate(std::string_view expression, const VariableLookup& lookup, const Node& place);

// All but null, false, 0, and an empty text, list or map.
bool IsTrue(const Node& value);

}  // namespace lumora
