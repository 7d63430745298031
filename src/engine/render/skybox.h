// On a camera: a sky for it alone, in place of the environment's.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace lumora {

class Skybox : public Component {
 public:
  void Describe(Fields& f) override { f("material", material); }

  Asset<Material> material;
};

}  // namespace lumora
