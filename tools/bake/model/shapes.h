// The primitive shapes of the modelling language.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "bake/model/face.h"
#include "engine/base/node.h"

namespace lumora::model {

struct Shape {
  std::string_view name;
  std::vector<std::string_view> options;
  // `size` is the value of the shape's own key, `part` the map that holds it.
  Faces (*build)(const Node& size, const Node& part);
  bool anchored;  // Built about its middle, not from points given by the author.
};

std::span<const Shape> Shapes();

}  // namespace lumora::model
