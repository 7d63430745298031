/*
 * Takes the six clip planes straight from the rows of a view-projection matrix, and tests boxes
 * against them.
 */
#include "engine/render/view.h"

namespace lumora {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec3 center = box.center(), extents = box.extents();
  return std::ranges::none_of(planes_, [&](Vec4 plane) {
    const Vec3 normal = plane;
    // Measures the box's farthest corner along the normal. Only the sign counts, so the planes
    // need no unit length.
    return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w < 0;
  });
}

}  // namespace lumora
