// The geometry of the run camera. Angles are in degrees.
#pragma once

#include "engine/scene/object.h"

namespace lumora::MathUtil {

// The way from one object to the other, in the other's own axes.
inline Vec3 LocalWay(const Object& from, const Object& to) {
  return glm::inverse(to.rotation()) * (to.position() - from.position());
}

inline float GetAngleXOfTwoTransform(const Object& from, const Object& to) {
  const Vec3 way = LocalWay(from, to);
  return std::atan2(way.y, way.z) * kRadToDeg;
}

inline float GetAngleOfTwoTransform(const Object& from, const Object& to) {
  const Vec3 way = LocalWay(from, to);
  return std::atan2(way.x, way.z) * kRadToDeg;
}

inline float GetAngleYOfTwoTransfrom(const Object& from, const Object& to) {
  const Vec3 way = LocalWay(from, to);
  return -std::atan2(way.z, way.y) * kRadToDeg;
}

inline Vec3 RotatePointAroundPoint(Vec3 point, Vec3 center, Vec3 angles) {
  return center + Euler(angles) * (point - center);
}

inline Vec3 getPointAroundCircle(const Object& player, float radius, float angle) {
  return player.position() -
         radius * (kForward * std::sin(angle * kDegToRad) + kRight * std::cos(angle * kDegToRad));
}

}  // namespace lumora::MathUtil
