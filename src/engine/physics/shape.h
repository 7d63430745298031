// A convex form placed in the world, and the two questions that all of physics asks about a pair.
#pragma once

#include <cstddef>
#include <new>
#include <optional>
#include <span>

#include "engine/base/math.h"

namespace lumora {

// The shortest way between two shapes.
struct Gap {
  float distance = 0;  // Negative when they overlap.
  Vec3 normal{0};      // Out of the other shape.
  Vec3 point{0};       // On the other shape.
};

struct Impact {
  float fraction = 0;  // How much of the motion was made.
  Gap gap;
};

class Shape {
 public:
  Shape();  // A point.
  Shape(const Shape&) = delete;
  Shape& operator=(const Shape&) = delete;
  ~Shape();

  // Only a hull allocates, and only when its points change.
  void SetBox(Vec3 size);
  void SetSphere(float radius);
  void SetCapsule(float radius, float height);  // Upright.
  void SetHull(std::span<const Vec3> points);
  void ScaleHull(Vec3 scale);
  // Follows every change of form.
  void Place(Vec3 position, Quat rotation);

  const Bounds& bounds() const { return bounds_; }

  // With this shape moved by `offset`.
  Gap GapTo(const Shape& other, Vec3 offset = Vec3(0)) const;
  // Where this shape, going from `offset` to `offset + motion`, is first `depth` inside the other.
  std::optional<Impact> Sweep(const Shape& other, Vec3 offset, Vec3 motion, float depth = 0) const;
  Bounds SweptBounds(Vec3 offset, Vec3 motion) const;

 private:
  struct Form;
  // The form lives in place, so that queries can make shapes on the stack.
  alignas(16) std::byte storage_[384];
  Form& form() { return *std::launder(reinterpret_cast<Form*>(storage_)); }
  const Form& form() const { return *std::launder(reinterpret_cast<const Form*>(storage_)); }

  Bounds bounds_;
};

}  // namespace lumora
