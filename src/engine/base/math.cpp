#include "engine/base/math.h"

namespace lumora {

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) &&
         glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 middle = matrix * Vec4(center(), 1);
  const Vec3 half = extents();
  const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                     glm::abs(Vec3(matrix[2])) * half.z;
  return {middle - reach, middle + reach};
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float goal, float maxStep) {
  if (std::abs(goal - from) <= maxStep) return goal;
  return from + (goal > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 goal, float maxStep) {
  const float distance = glm::distance(from, goal);
  if (distance == 0 || distance <= maxStep) return goal;
  return from + (goal - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3{0};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
         glm::angleAxis(radians.z, Vec3{0, 0, 1});
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 radians{std::atan2(-m[2].y, level), 0, 0};
  if (level > 1e-4f) {
    radians.y = std::atan2(m[2].x, m[2].z);
    radians.z = std::atan2(m[0].y, m[1].y);
  } else {  // Looking straight up or down, turn and roll are the same thing.
    radians.y = std::atan2(-m[0].z, m[0].x);
  }
  const Vec3 degrees = radians * kRadToDeg;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{0}) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3{0}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace lumora
