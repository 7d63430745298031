// Paints its object's ParticleSystem on a canvas, in the canvas's units and order.
#pragma once

#include "engine/ui/graphic.h"

namespace lumora {

class ParticleSystem;

class UiParticles : public Graphic {
 public:
  void Paint(DrawList& list, const Rect& rect, float pixelsPerUnit) override;

 private:
  void OnLoaded() override;

  Ref<ParticleSystem> system_;
};

}  // namespace lumora
