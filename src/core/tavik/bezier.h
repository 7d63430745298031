// Points and tangents of quadratic and cubic Bezier curves.
#pragma once

#include "engine/base/math.h"

namespace lumora::Bezier {

inline Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
  return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

// The only one of the four that does not clamp `t` to 0..1.
inline Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
  return 2.f * LerpUnclamped(p1 - p0, p2 - p1, t);
}

inline Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  return Lerp(GetPoint(p0, p1, p2, t), GetPoint(p1, p2, p3, t), t);
}

inline Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  return 3.f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

}  // namespace lumora::Bezier
