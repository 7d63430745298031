/*
 * Names the light's settings, under which `Describe` offers them to its visitor.
 */
#include "engine/render/light.h"

namespace lumora {

LUMORA_COMPONENT(Light);

void Light::Describe(Fields& f) {
  f("color", color)("intensity", intensity)("shadows", shadows)("shadowSteepness", shadowSteepness);
}

}  // namespace lumora
