// Draws its object's particle system on the canvas, in tree order and in canvas units.
#pragma once

#include "engine/ui/graphic.h"

namespace lumora {

class UiParticles : public Graphic {
 public:
  void Paint(DrawList& list, const Rect& rect, float pixelsPerUnit) override;

 private:
  void OnLoaded() override;
};

}  // namespace lumora
