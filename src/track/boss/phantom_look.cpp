#include "track/boss/phantom_look.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace lumora {

LUMORA_COMPONENT(PhantomLook);

void PhantomLook::Describe(Fields& f) {
  f("material", material)("flash", flash)("opacity", opacity);
}

void PhantomLook::Awake() {
  for (const auto& part : object()->GetAllInChildren<MeshRenderer>(true)) {
    if (part->material) continue;
    part->material = own_ ? own_ : material;
    if (!own_) own_ = part->OwnMaterial();
    // The shadow map spans every caster: a giant would blur the runner's shadow away.
    part->castShadows = part->receiveShadows = false;
  }
}

void PhantomLook::OnFieldAnimated() {
  if (!own_) return;
  own_->emission = Lerp(material->emission, kWhite, flash);
  own_->color.a = opacity;
  own_->blend = opacity < 1 ? Blend::Alpha : Blend::Opaque;
}

}  // namespace lumora
