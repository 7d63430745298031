// Hears the events of the start animation on the runner's model.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class CharacterTriggerAnim : public Behaviour {
 public:
  void OnAnimationEvent(std::string_view name, float value) override;

  void BeginRun();
  void SpawnParticalFootStep(int /*type*/) {}
  void SpawnParticalFollowChar14(int /*type*/) {}
};

}  // namespace lumora
