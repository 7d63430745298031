#include "engine/animation/trail_renderer.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace lumora {
namespace {

constexpr float kLeastGap = 0.02f;  // Nearer points give a band no direction.

}  // namespace

LUMORA_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& f) {
  RibbonRenderer::Describe(f);
  f("seconds", seconds);
}

void TrailRenderer::OnEnable() {
  RibbonRenderer::OnEnable();
  history_.Start(*object(), seconds);
}

void TrailRenderer::OnDisable() {
  RibbonRenderer::OnDisable();
  history_.Stop();
}

std::vector<Vec3> TrailRenderer::points() const {
  std::vector<Vec3> points;
  for (const Point& point : Path()) points.push_back(point.position);
  return points;
}

std::vector<RibbonRenderer::Point> TrailRenderer::Path() const {
  std::vector<Point> path;
  for (const MotionHistory::Sample& sample : history_.samples()) {
    // The tail is cut between two samples, so that it slides rather than steps.
    const double time = std::max(sample.time, Time::now() - seconds);
    const Vec3 position = history_.At(time);
    if (path.empty() || glm::distance(position, path.back().position) > kLeastGap) {
      path.push_back({position, float(Time::now() - time) / seconds});
    }
  }
  return path;
}

}  // namespace lumora
