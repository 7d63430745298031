// Turns a sky's clouds and stars slowly round.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class Skybox;

class SkyboxLayerCloud : public Behaviour {
 public:
  void Describe(Fields& f) override;

  Ref<lumora::Skybox> Skybox;  // Without one, it turns the sky of the scene.
  float Speed = 1;             // Degrees a second.

 private:
  void Update() override;
};

}  // namespace lumora
