/*
 * Forwards the animator's enter, exit and update signals to its own, adding the animator and layer
 * 0.
 */
#include "track/boss/animator_state_machine_behavior.h"

#include "engine/scene/behaviour.h"

namespace lumora {

LUMORA_COMPONENT(AnimatorStateMachineBehavior);

void AnimatorStateMachineBehavior::Awake() {
  const Ref<Animator> animator = object()->At<Animator>("");
  const auto relay = [&](Signal<AnimatorStateInfo>& from, StateDelegate& to) {
    // `to` refers to a member signal, so the reference stays good after Awake returns.
    from.Add(this, [animator, &to](AnimatorStateInfo info) { to(*animator, info, 0); });
  };
  relay(animator->onEnter, onEnterEvt);
  relay(animator->onExit, onExitEvt);
  relay(animator->onUpdate, onUpdateEvet);
}

}  // namespace lumora
