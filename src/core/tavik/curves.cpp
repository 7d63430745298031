/*
 * Works out points and velocities in the object's local space, while the base class turns them
 * into world space: points with the whole transform, velocities without its translation. The
 * Bezier functions do the work, and PathCurveHelper adds a straight piece after its cubic one.
 */
#include "core/tavik/curves.h"

#include "core/tavik/bezier.h"

namespace lumora {

LUMORA_COMPONENT(BezierQuadratic);
LUMORA_COMPONENT(BezierCurve);
LUMORA_COMPONENT(PathCurveHelper);
LUMORA_COMPONENT(Line);

void CurveBehaviour::LayOutStraight(std::span<Vec3> points) {
  // The first point lies at (1, 0, 0), not at the origin.
  for (size_t i = 0; i < points.size(); ++i) points[i] = Vec3(i + 1, 0, 0);
}

Vec3 BezierQuadratic::LocalPoint(float t) const {
  return Bezier::GetPoint(points[0], points[1], points[2], t);
}

Vec3 BezierQuadratic::LocalVelocity(float t) const {
  return Bezier::GetFirstDerivative(points[0], points[1], points[2], t);
}

Vec3 BezierCurve::LocalPoint(float t) const {
  return Bezier::GetPoint(points[0], points[1], points[2], points[3], t);
}

Vec3 BezierCurve::LocalVelocity(float t) const {
  return Bezier::GetFirstDerivative(points[0], points[1], points[2], points[3], t);
}

Vec3 PathCurveHelper::LocalPoint(float t) const {
  // A `t` of 1.25 lies a quarter of the way from points[3] to points[4]. Lerp clamps, so anything
  // beyond 2 stays at points[4].
  if (t > 1) return Lerp(points[3], points[4], t - 1);
  return Bezier::GetPoint(points[0], points[1], points[2], points[3], t);
}

Vec3 PathCurveHelper::LocalVelocity(float t) const {
  if (t > 1) return Vec3(0);
  return Bezier::GetFirstDerivative(points[0], points[1], points[2], points[3], t);
}

}  // namespace lumora
