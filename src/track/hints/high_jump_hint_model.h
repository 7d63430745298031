// The golden ring on which the runner jumps. It is made one unit wide and stretched to fit.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class HighJumpHintModel : public Component {
 public:
  void Init() { object()->SetActive(false); }
  void Config(Vec3 position, Quat rotation, float width, int indexSegment);

  int _currentIndexSegment = 0;  // its road's spawn index
};

}  // namespace lumora
