/*
 * Ties an animation track to a live property and moves its value in and out as a Vec4. The
 * constructor finds the object and, for a component's field, BindField finds the component, the
 * field and how many floats it holds. Read, Write and WriteBlend then branch on that kind, and
 * discrete values skip blending.
 */
#include "engine/animation/property_binding.h"

#include <cstring>

namespace lumora {

using Kind = AnimatedProperty::Kind;

PropertyBinding::PropertyBinding(Object& root, const AnimationClip::Track& track)
    : kind_(track.property.kind), discrete_(kind_ == Kind::Active) {
  const std::string& path = track.property.path;
  object_ = path.empty() ? Ref<Object>(&root) : root.Find(path);
  // The deeper search runs when the path itself led to nothing.
  if (!object_) object_ = root.FindDeep(path);
  if (!object_) track.source.Fail(fmt::format("'{}' has no '{}' to animate", root.name, path));
  if (kind_ == Kind::Field) BindField(track);
}

void PropertyBinding::BindField(const AnimationClip::Track& track) {
  const AnimatedProperty& property = track.property;
  const ComponentType* type = ComponentType::Find(property.component);
  for (const auto& component : object_->components()) {
    // The first component of the type wins; later ones of the same type are passed over.
    if (!component_ && ComponentType::Find(typeid(*component)) == type) {
      component_ = component.get();
    }
  }
  if (!component_) {
    track.source.Fail(fmt::format("'{}' has no {}", object_->name, property.component));
  }

  const Fields fields = Fields::Of(*component_);
  const Field* field = fields.Find(property.field);
  if (!field) track.source.Fail(fmt::format("{} has no '{}'", property.component, property.field));
  // Copied, because `fields` ends with this function while Read and Write go on using the field.
  field_ = *field;
  if (field_.As<float>()) floats_ = 1;
  if (field_.As<Vec2>()) floats_ = 2;
  if (field_.As<Vec3>()) floats_ = 3;
  if (field_.As<Vec4>() || field_.As<Color>()) floats_ = 4;
  discrete_ = field_.As<bool>() || field_.As<int>();
  if (floats_ == 0 && !discrete_) {
    track.source.Fail(fmt::format("'{}' is not a number, a colour or a flag", property.field));
  }
}

Vec4 PropertyBinding::Read() const {
  switch (kind_) {
    case Kind::Position:
      return {object_->localPosition(), 0};
    case Kind::Rotation:
      return {object_->localEulerAngles(), 0};
    case Kind::Scale:
      return {object_->localScale(), 0};
    case Kind::Active:
      return Vec4{float(object_->activeSelf())};
    case Kind::Field:
      break;
  }
  if (discrete_) return Vec4{float(field_.As<bool>() ? *field_.As<bool>() : *field_.As<int>())};
  Vec4 value{0};
  // Copies as many floats as the field holds and leaves the rest zero: a Vec2 fills x and y.
  std::memcpy(&value.x, field_.value, floats_ * sizeof(float));
  return value;
}

void PropertyBinding::Write(Vec4 value) const {
  switch (kind_) {
    case Kind::Position:
      return object_->SetLocalPosition(value);
    case Kind::Rotation:
      return object_->SetLocalEulerAngles(value);
    case Kind::Scale:
      return object_->SetLocalScale(value);
    case Kind::Active:
      return object_->SetActive(value.x != 0);
    case Kind::Field:
      break;
  }
  if (!discrete_) {
    std::memcpy(field_.value, &value.x, floats_ * sizeof(float));
  } else if (bool* flag = field_.As<bool>()) {
    *flag = value.x != 0;
  } else {
    *field_.As<int>() = int(value.x);
  }
  // Only field writes get here, as the other kinds have returned above, so `component_` was set by
  // BindField.
  component_->OnFieldAnimated();
}

void PropertyBinding::WriteBlend(Vec4 from, Vec4 to, float weight) const {
  // A discrete value takes its target at any weight, since a flag has nothing halfway.
  if (weight >= 1 || discrete_) {
    Write(to);
  } else if (kind_ == Kind::Rotation) {
    // Blending the angles themselves would take 350 to 10 degrees through 180; turning between the
    // two rotations goes through 0.
    object_->SetLocalRotation(Slerp(Euler(Vec3(from)), Euler(Vec3(to)), weight));
  } else {
    Write(LerpUnclamped(from, to, weight));
  }
}

}  // namespace lumora
