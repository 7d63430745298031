/*
 * Sets the caption and then restarts its animation, so a new trick shot takes over from one still
 * showing.
 */
#include "track/effects/effect_trick_shot.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace lumora {

LUMORA_COMPONENT(EffectTrickShot);

void EffectTrickShot::Describe(Fields& f) { f("animator", animator)("Text", Text); }

void EffectTrickShot::PlayAnim(std::string text) {
  Text->text = std::move(text);
  animator->Restart("EffectTrickShot");
}

}  // namespace lumora
