// Shrinks a spawned effect away, then destroys it.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class ReturnToPool : public Behaviour {
 public:
  void Describe(Fields& f) override { f("_delayReturn", _delayReturn)("timeEffect", timeEffect); }

  float _delayReturn = 0;   // From activation to destruction.
  float timeEffect = 0.8f;  // Of the final shrink.

 private:
  void OnEnable() override { StartRoutine(Expire()); }
  Routine Expire();
};

}  // namespace lumora
