// Fades a part of the UI as one, and switches its response to touches.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

class CanvasGroup final : public Component {
 public:
  void Describe(Fields& f) override;

  float alpha = 1;
  bool interactable = true;   // Off: controls still take presses, but do not act.
  bool blocksTouches = true;  // Off: touches pass through. Alpha alone never lets them.
};

}  // namespace lumora
