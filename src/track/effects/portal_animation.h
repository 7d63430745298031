// Slides the two layers of a portal's material.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class Material;

class PortalAnimation : public Behaviour {
 public:
  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void Update() override;

  float plasmaSpeed = 0, noiseSpeed = 0;
  bool userRandomForNoise = false;
  Asset<Material> mMaterial;
  float mTime = 0, mTime2 = 0;
};

}  // namespace lumora
