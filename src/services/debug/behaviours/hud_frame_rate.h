// A read-out of the frames run in each second.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class Text;

class HudFrameRate : public Behaviour {
 public:
  void Describe(Fields& f) override;

  float frequency = 1;  // Seconds between two samples.
  std::string fps;
  Ref<Text> DebugStr;  // Optional.

 private:
  void Awake() override { StartRoutine(Sample()); }
  Routine Sample();
};

}  // namespace lumora
