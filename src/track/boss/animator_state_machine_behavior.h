// Passes on what the animator beside it enters, leaves and plays.
#pragma once

#include "engine/animation/animator.h"

namespace lumora {

class AnimatorStateMachineBehavior : public Component {
 public:
  // The animator, its state and the layer, which is always 0.
  using StateDelegate = Signal<Animator&, AnimatorStateInfo, int>;

  StateDelegate onEnterEvt, onExitEvt, onUpdateEvet;

 private:
  void Awake() override;
};

}  // namespace lumora
