// Makes the coin counter pulse.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

// Holds the pulse's state and is reached through a static pointer. Calling BeginAnim in mid-pulse
// grows on from the current scale instead of starting over.
class EffectCoinAdd : public Behaviour {
 public:
  static inline Ref<EffectCoinAdd> _this;

  void Respawn();
  void BeginAnim() { state = State::Growing; }

 private:
  enum class State { Idle, Growing, Shrinking };

  void Awake() override { _this = this; }
  void OnStart() override { Respawn(); }
  void Update() override;

  State state = State::Idle;
  Vec3 scaleTarget{1.1f};
};

}  // namespace lumora
