// The course ahead as the autopilot sees it: plain boxes, read from the colliders by their tags.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace lumora::autopilot {

struct Feature {
  enum class Kind { Floor, Obstacle, Pit, Hint, Prize, Finish };

  Kind kind;
  Bounds box;
  float worth = 0;  // Of a prize.
  // What a floor sets in a level; a speed of 0 sets none.
  float speed = 0;
  bool setsGravity = false;
  float longGravity = 0, shortGravity = 0;
};

std::vector<Feature> ReadCourse(float fromZ, float toZ);

}  // namespace lumora::autopilot
