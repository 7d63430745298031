// Two ways to cut off what lies below an object in the tree.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

// Cuts pictures and touches to the object's rectangle.
class RectMask final : public Component {};

// Cuts pictures to the shape of the object's own graphic. Only the innermost one counts.
class Mask final : public Component {
 public:
  void Describe(Fields& f) override;

  bool showGraphic = false;
};

}  // namespace lumora
