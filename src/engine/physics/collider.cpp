/*
 * Builds the world-space shape of each collider on demand and keeps the collider in the
 * ColliderSet while it is enabled. Changes to its transform, center or size only mark the shape
 * stale and the set's entry out of date. The next call of shape() has the subclass form it at the
 * object's scale, then places it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_set.h"
#include "engine/physics/touches.h"
#include "engine/scene/fields.h"

namespace lumora {

LUMORA_COMPONENT(BoxCollider);
LUMORA_COMPONENT(SphereCollider);
LUMORA_COMPONENT(CapsuleCollider);
LUMORA_COMPONENT(MeshCollider);

void Collider::Describe(Fields& f) { f("trigger", trigger_)("center", center_); }

void Collider::SetTrigger(bool trigger) {
  if (std::exchange(trigger_, trigger) != trigger) Touches::Get().Forget(*this);
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  Invalidate();
}

const Shape& Collider::shape() {
  // A running collider is rebuilt only after an Invalidate. One that is not running stays stale
  // and is rebuilt at each call.
  if (std::exchange(stale_, !running()) || !running()) {
    const Object& owner = *object();
    Form(shape_, owner.worldScale());
    shape_.Place(owner.TransformPoint(center_), owner.rotation());
  }
  return shape_;
}

void Collider::Invalidate() {
  stale_ = true;
  if (slot_ >= 0) ColliderSet::Get().Invalidate(*this);
}

void Collider::OnEnable() {
  WatchTransform();
  stale_ = true;
  ColliderSet::Get().Add(*this);
}

void Collider::OnDisable() {
  ColliderSet::Get().Remove(*this);
  Touches::Get().Forget(*this);
}

void Collider::OnParentChanged(bool) {
  if (slot_ >= 0) ColliderSet::Get().FindBody(*this);
}

void BoxCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("size", size_);
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  Invalidate();
}

void BoxCollider::Form(Shape& shape, Vec3 scale) { shape.SetBox(size_ * scale); }

void SphereCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("radius", radius_);
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Invalidate();
}

void SphereCollider::Form(Shape& shape, Vec3 scale) {
  scale = glm::abs(scale);
  // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, -3, 2) becomes
  // 1.5.
  shape.SetSphere(radius_ * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("radius", radius_)("height", height_);
}

void CapsuleCollider::Form(Shape& shape, Vec3 scale) {
  scale = glm::abs(scale);
  shape.SetCapsule(radius_ * std::max(scale.x, scale.z), height_ * scale.y);
}

void MeshCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("points", points_);
}

void MeshCollider::Form(Shape& shape, Vec3 scale) {
  // The hull is made from the points on the first call only; after that it is just scaled.
  if (!std::exchange(built_, true)) shape.SetHull(points_);
  shape.ScaleHull(scale);
}

}  // namespace lumora
