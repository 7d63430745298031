// Marks the object at which the next road piece begins.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

class EndMarker : public Component {
 public:
  void Describe(Fields& f) override;

  bool IsForceCamera = false;
};

}  // namespace lumora
