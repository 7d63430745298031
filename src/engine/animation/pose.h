// Everything that a controller drives on one object tree, and how a moment of a state is put on it.
#pragma once

#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/property_binding.h"

namespace lumora {

class Pose {
 public:
  // What the properties hold now is their rest. A missing one is a ContentError.
  Pose(Object& root, const AnimatorController& controller);

  // Keeps what the properties hold now, as the pose to blend from.
  void BeginChange();
  // With a weight below 1 it is a blend with the kept pose. What the state does not drive returns
  // to rest during a change and is then left alone.
  void Show(const AnimatorController::State& state, float seconds, float weight);

 private:
  struct Slot {
    PropertyBinding binding;
    glm::bvec4 axes;
    Vec4 rest, from, value;
    bool driven = false;
  };

  std::vector<Slot> slots_;
  bool changing_ = true;
};

}  // namespace lumora
