// Colliders: the solid or trigger forms of objects. They follow the object's place and scale, and
// belong to the nearest Rigidbody at or above it, if there is one.
#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace lumora {

class Rigidbody;

class Collider : public Component {
 public:
  void Describe(Fields& f) override;

  // A trigger stops nothing; it gives notice of the bodies that pass through it.
  bool trigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);
  Bounds bounds() { return shape().bounds(); }
  Ref<Rigidbody> body() const { return body_; }
  const Shape& shape();

 protected:
  virtual void Form(Shape& shape, Vec3 scale) = 0;
  void Invalidate();

 private:
  friend class ColliderSet;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged(bool) override;
  void OnLayerChanged() override { Invalidate(); }
  void OnTransformChanged() override { Invalidate(); }

  Shape shape_;
  Vec3 center_{0};
  Ref<Rigidbody> body_;
  int slot_ = -1;  // In the ColliderSet, while running.
  bool trigger_ = false;
  bool stale_ = true;
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& f) override;
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

 private:
  void Form(Shape& shape, Vec3 scale) override;

  Vec3 size_{1};
};

class SphereCollider : public Collider {
 public:
  void Describe(Fields& f) override;
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  void Form(Shape& shape, Vec3 scale) override;

  float radius_ = 0.5f;
};

// Upright in its object; the height includes both caps.
class CapsuleCollider : public Collider {
 public:
  void Describe(Fields& f) override;

 private:
  void Form(Shape& shape, Vec3 scale) override;

  float radius_ = 0.5f;
  float height_ = 2;
};

// The convex hull of a set of points.
class MeshCollider : public Collider {
 public:
  void Describe(Fields& f) override;

 private:
  void Form(Shape& shape, Vec3 scale) override;

  std::vector<Vec3> points_;
  bool built_ = false;
};

// What a behaviour is told when a solid collider of its own meets or leaves another.
struct Collision {
  Ref<Collider> collider;  // The other one.
  Ref<Object> object;      // The other one's.
  Vec3 point{0};
  Vec3 normal{0};  // Out of the other one.
};

}  // namespace lumora
