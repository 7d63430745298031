// An animated property found on a live object, read and written as four numbers.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/fields.h"

namespace lumora {

class PropertyBinding {
 public:
  // A ContentError at the track's line when `root` has no such property.
  PropertyBinding(Object& root, const AnimationClip::Track& track);

  // A flag or a whole number, which jumps from key to key.
  bool discrete() const { return discrete_; }
  bool alive() const { return object_ && (!field_.value || component_); }

  // A rotation is three angles.
  Vec4 Read() const;
  void Write(Vec4 value) const;
  // Writes what lies between two values, by the short way round for a rotation.
  void WriteBlend(Vec4 from, Vec4 to, float weight) const;

 private:
  void BindField(const AnimationClip::Track& track);

  AnimatedProperty::Kind kind_;
  Ref<Object> object_;
  Ref<Component> component_;
  Field field_{};
  int floats_ = 0;  // How many the field is made of.
  bool discrete_ = false;
};

}  // namespace lumora
