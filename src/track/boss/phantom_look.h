// Turns the figure below it into a phantom: one material for all its parts, which clips can tint.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class Material;

class PhantomLook : public Behaviour {
 public:
  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void OnFieldAnimated() override;

  Asset<Material> material;
  float flash = 0;  // At 1 it is all white.
  float opacity = 1;
  Asset<Material> own_;
};

}  // namespace lumora
