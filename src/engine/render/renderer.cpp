/*
 * Describes the settings common to all renderers and makes private copies of shared materials.
 */
#include "engine/render/renderer.h"

#include "engine/render/material.h"

namespace lumora {

void Renderer::Describe(Fields& f) {
  f("material", material)("sortingOrder", sortingOrder)("distant", distant);
  f("castShadows", castShadows)("receiveShadows", receiveShadows);
}

const Asset<Material>& Renderer::OwnMaterial() {
  // Assigning another material makes the pointers differ, so the next call copies that one.
  if (!material || material.get() != own_) {
    material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    own_ = material.get();
  }
  return material;
}

}  // namespace lumora
