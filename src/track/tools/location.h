// Where the next thing goes.
#pragma once

#include "engine/scene/fields.h"

namespace lumora {

struct Location {
  void Describe(Fields& f) { f("position", position)("rotation", rotation); }

  Vec3 position{0};
  Quat rotation;
};

}  // namespace lumora
