/*
 * Advances two offsets each frame and writes them to a material fetched once in Awake, which must
 * therefore run before the first Update.
 */
#include "track/effects/portal_animation.h"

#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace lumora {

LUMORA_COMPONENT(PortalAnimation);

void PortalAnimation::Describe(Fields& f) {
  f("plasmaSpeed", plasmaSpeed)("noiseSpeed", noiseSpeed)("userRandomForNoise", userRandomForNoise);
}

void PortalAnimation::Awake() { mMaterial = object()->At<Renderer>("")->OwnMaterial(); }

void PortalAnimation::Update() {
  // Keeping only the fraction holds the offset between 0 and 1: 0.95 plus a step of 0.1 gives
  // 0.05.
  mTime = glm::fract(mTime + Time::delta() * plasmaSpeed);
  mTime2 = userRandomForNoise ? Random::Value() : glm::fract(mTime2 + Time::delta() * noiseSpeed);
  mMaterial->SetFloat("_Offset", mTime);
  mMaterial->SetFloat("_Offset2", mTime2);
}

}  // namespace lumora
