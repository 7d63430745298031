/*
 * Counts lifeTime down by frame time and destroys its object below zero.
 */
#include "track/boss/bomb_effect_life_time.h"

namespace lumora {

LUMORA_COMPONENT(BombEffectLifeTime);

void BombEffectLifeTime::Update() {
  if (lifeTime < 0) Destroy(object());
  lifeTime -= Time::delta();
}

}  // namespace lumora
