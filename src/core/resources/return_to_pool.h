// Shrinks a spawned effect away, then destroys it.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class ReturnToPool : public Behaviour {
 public:
  void Describe(Fields& f) override { f("_delayReturn", _delayReturn)("timeEffect", timeEffect); }

  float _delayReturn = 0;  // Seconds from being shown to being gone.
  float timeEffect = 0.8f;

 private:
  void OnEnable() override { expiry_ = StartRoutine(Expire()); }
  void OnDisable() override { expiry_.Stop(); }
  Routine Expire();

  RoutineHandle expiry_;
};

}  // namespace lumora
