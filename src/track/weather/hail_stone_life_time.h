// One of a boss's stones: once woken it hangs, falls, lands, and at last goes back and hides.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class Rigidbody;

class HailStoneLifeTime : public Behaviour {
 public:
  void Describe(Fields& f) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Awake() override;
  void Update() override;

  float _totalLifeSeconds = 0;  // What is left; it is never wound up again.
  float _stoneMoveTime = 0;     // The last part of its life, in which it is let go.
  float _DownForce = 0;         // Speed gained in each frame, on top of gravity.
  Vec3 _RotationForceDirection{1, 0, 0};
  float _RotationForcePower = 1;
  Ref<Object> _HitEffect;
  Vec3 _OriginPos{0};
  Quat _OriginRotation;
  Ref<Rigidbody> _Rigidbody;
  bool notRoll = false;
  bool landed_ = false;
};

}  // namespace lumora
