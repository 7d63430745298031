// What a camera sees at one moment.
#pragma once

#include <array>

#include "engine/base/math.h"

namespace lumora {

struct View {
  Vec3 position{0};
  Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  Mat4 view{1}, projection{1};
};

// The volume that a matrix projects into the picture.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  // May be true for a box just outside a corner.
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace lumora
