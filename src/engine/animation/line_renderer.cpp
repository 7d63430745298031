/*
 * Gives the ribbon its path from a fixed list of points, in world space.
 */
#include "engine/animation/line_renderer.h"

#include "engine/scene/fields.h"

namespace lumora {

LUMORA_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& f) {
  RibbonRenderer::Describe(f);
  f("points", points)("worldSpace", worldSpace);
}

std::vector<RibbonRenderer::Point> LineRenderer::Path() const {
  std::vector<Point> path;
  for (const Vec3& point : points) {
    // The fraction goes by count, not distance: three points get 0, 0.5 and 1, and a single one
    // gets 0.
    const float along = float(path.size()) / std::max<size_t>(points.size() - 1, 1);
    path.push_back({worldSpace ? point : object()->TransformPoint(point), along});
  }
  return path;
}

}  // namespace lumora
