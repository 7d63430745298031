// An object's place in space. World matrices are worked out only when somebody asks.
#include "engine/scene/object.h"

namespace lumora {

// Everything below a stale object is stale already, which keeps repeated moves cheap.
void Object::MarkStale() {
  if (stale_) return;
  stale_ = true;
  if (watched_) {
    for (const auto& component : components_) component->OnTransformChanged();
  }
  for (Object* child : children_) child->MarkStale();
}

void Object::UpdateWorld() const {
  world_ = Compose(localPosition_, localRotation_, localScale_);
  if (parent_ && parent_->parent_) world_ = parent_->worldMatrix() * world_;
  stale_ = false;
}

void Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition_, position) != position) MarkStale();
}

void Object::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation_, rotation) != rotation) MarkStale();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) MarkStale();
}

Quat Object::rotation() const {
  return parent_ && parent_->parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Object::worldScale() const {
  return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_->InverseTransformPoint(position));
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(glm::inverse(parent_->rotation()) * rotation));
}

void Object::LookAt(Vec3 point, Vec3 worldUp) {
  if (point != position()) SetRotation(LookRotation(point - position(), worldUp));
}

void Object::Rotate(Vec3 degrees) {
  SetLocalRotation(glm::normalize(localRotation_ * Euler(degrees)));
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

// Undone step by step, since the world matrix of a flattened object has no inverse.
Vec3 Object::InverseTransformPoint(Vec3 world) const {
  if (!parent_) return world;
  Vec3 local =
      glm::conjugate(localRotation_) * (parent_->InverseTransformPoint(world) - localPosition_);
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = localScale_[axis] != 0 ? local[axis] / localScale_[axis] : 0;
  }
  return local;
}

}  // namespace lumora
