/*
 * Supplies the effects' materials; `Bloom` copies its settings at each request, so changes take
 * effect at once.
 */
#include "engine/render/image_effect.h"

namespace lumora {

LUMORA_COMPONENT(Bloom);
LUMORA_COMPONENT(DepthOfField);

// An intensity of zero or less returns null, which skips the effect.
const Material* Bloom::EffectMaterial() {
  material_.intensity = intensity;
  material_.threshold = threshold;
  return intensity > 0 ? &material_ : nullptr;
}

}  // namespace lumora
