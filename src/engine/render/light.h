// A sun: parallel light along its object's forward axis. Of the lights on the layers that a camera
// sees, it uses the brightest.
#pragma once

#include "engine/render/roster.h"
#include "engine/scene/fields.h"

namespace lumora {

class Light : public Component, public Roster<Light> {
 public:
  void Describe(Fields& f) override;

  Color color;
  float intensity = 0.6f;
  bool shadows = true;
  // From 0 to 1: how far shadows leave the light's direction to fall straight down.
  float shadowSteepness = 0;

 protected:
  void OnEnable() override { Join(); }
  void OnDisable() override { Leave(); }
};

}  // namespace lumora
