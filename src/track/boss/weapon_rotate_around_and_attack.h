// A weapon that has been taken: it circles the runner for a while, then flies at the boss.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class WeaponRotateAroundAndAttack : public Behaviour {
 public:
  void Describe(Fields& f) override { f("bombEffect", bombEffect); }

  void InitData(float attackTime, Ref<Object> rotateTarget, Ref<Object> attackTarget);
  void StartAnimation();
  void PauseAnimation() { isStart = false; }

 private:
  void Update() override;
  void Strike();

  bool isStart = false;
  float timer = 0;
  float attackTime = 0;  // How long it circles.
  Ref<Object> rotateTarget, attackTarget;
  Ref<Object> bombEffect;
};

}  // namespace lumora
