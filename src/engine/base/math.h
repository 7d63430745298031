// Vectors, rotations, colours and the small sums that everything shares.
// The world is left-handed: x right, y up, z forward. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace lumora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // Default-constructed, it is the identity.
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// Not premultiplied; white unless told otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec3 rgb() const { return {r, g, b}; }
  Vec4 rgba() const { return {r, g, b, a}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An axis-aligned box.
struct Bounds {
  Vec3 min{0}, max{0};

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return size() * 0.5f; }
  bool Intersects(const Bounds& other) const;
  void Include(Vec3 point);
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

template <class T>
T LerpUnclamped(T from, T to, float t) {
  return from + (to - from) * t;
}
inline float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Quat Slerp(Quat from, Quat to, float t);
float InverseLerp(float from, float to, float value);

// These land exactly on the goal.
float MoveTowards(float from, float goal, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 goal, float maxStep);

// `value` wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

// Rolls about z, then pitches about x, then turns about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace lumora
