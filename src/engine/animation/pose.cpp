/*
 * Puts animation on an object tree through one slot for each channel of a controller. Construction
 * binds the slots and records their rest; BeginChange saves the present values to blend from; Show
 * builds each target from rest and the clip's tracks, then writes it back.
 */
#include "engine/animation/pose.h"

namespace lumora {

Pose::Pose(Object& root, const AnimatorController& controller) {
  slots_.reserve(controller.channels().size());
  for (const AnimatorController::Channel& channel : controller.channels()) {
    const PropertyBinding binding(root, *channel.firstTrack);
    // The other angles of a rotation cannot be read back steadily, so they stay at rest.
    const bool whole = channel.firstTrack->property.kind == AnimatedProperty::Kind::Rotation;
    const Vec4 rest = binding.Read();
    slots_.push_back({binding, whole ? glm::bvec4{true} : channel.axes, rest, rest, rest});
  }
}

void Pose::BeginChange() {
  changing_ = true;
  for (Slot& slot : slots_) {
    if (slot.binding.alive()) slot.from = slot.binding.Read();
  }
}

void Pose::Show(const AnimatorController::State& state, float seconds, float weight) {
  for (Slot& slot : slots_) {
    slot.value = slot.rest;
    slot.driven = changing_;
  }
  for (size_t i = 0; i < state.clip->tracks.size(); ++i) {
    const AnimationClip::Track& track = state.clip->tracks[i];
    Slot& slot = slots_[state.channelOfTrack[i]];
    Vec4 value = slot.binding.discrete() ? track.curve.HeldAt(seconds) : track.curve.At(seconds);
    if (track.relative) value += slot.rest;
    if (track.axis == AnimationClip::kEveryAxis) {
      slot.value = value;
    } else {
      slot.value[track.axis] = value[track.axis];
    }
    slot.driven = true;
  }

  // The slots above were marked with the old flag, so the first call at full weight still brings
  // undriven ones to rest, and later calls skip them.
  changing_ = weight < 1;
  for (Slot& slot : slots_) {
    if (!slot.driven || !slot.binding.alive()) continue;
    if (!glm::all(slot.axes)) {  // The axes that no state drives are someone else's to move.
      const Vec4 present = slot.binding.Read();
      // True axes take the animated number: present (2, 3, 4), target (5, 0, 0) and x alone driven
      // give (5, 3, 4).
      slot.value = glm::mix(present, slot.value, slot.axes);
      slot.from = glm::mix(present, slot.from, slot.axes);
    }
    slot.binding.WriteBlend(slot.from, slot.value, weight);
  }
}

}  // namespace lumora
