/*
 * Moves the scale at a steady rate up to the target and back to 1, then rests. Each phase ends on
 * an equality test, which relies on MoveTowards landing exactly on its goal.
 */
#include "track/pickups/effect_coin_add.h"

namespace lumora {
namespace {

constexpr float kScalePerSecond = 2;

}  // namespace

LUMORA_COMPONENT(EffectCoinAdd);

void EffectCoinAdd::Respawn() {
  object()->SetLocalScale(Vec3{1});
  state = State::Idle;
}

void EffectCoinAdd::Update() {
  if (state == State::Idle) return;
  const bool growing = state == State::Growing;
  const Vec3 goal = growing ? scaleTarget : Vec3{1};
  const Vec3 scale = MoveTowards(object()->localScale(), goal, kScalePerSecond * Time::delta());
  object()->SetLocalScale(scale);
  if (scale == goal) state = growing ? State::Shrinking : State::Idle;
}

}  // namespace lumora
