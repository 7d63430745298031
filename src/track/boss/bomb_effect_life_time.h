// Ends the burst of a weapon on the boss.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class BombEffectLifeTime : public Behaviour {
 public:
  void Describe(Fields& f) override { f("lifeTime", lifeTime); }

 private:
  void Update() override;

  float lifeTime = 2;
};

}  // namespace lumora
