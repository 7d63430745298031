/*
 * Takes a weapon through two stages: it circles one object for attackTime seconds, then flies
 * straight at another and strikes on arrival. InitData must supply both targets before
 * StartAnimation resets the clock, because a running weapon that lacks either one destroys itself.
 */
#include "track/boss/weapon_rotate_around_and_attack.h"

#include "runner/main_character.h"
#include "services/audio/character_sound_play.h"
#include "track/boss/boss_controller.h"
#include "track/roads/road_model.h"

namespace lumora {
namespace {

constexpr float kDegreesPerSecond = 100;
constexpr float kFlightSpeed = 50;

}  // namespace

LUMORA_COMPONENT(WeaponRotateAroundAndAttack);

void WeaponRotateAroundAndAttack::InitData(float attackTime, Ref<Object> rotateTarget,
                                           Ref<Object> attackTarget) {
  this->attackTime = attackTime;
  this->rotateTarget = rotateTarget;
  this->attackTarget = attackTarget;
}

void WeaponRotateAroundAndAttack::StartAnimation() {
  timer = 0;
  isStart = true;
}

void WeaponRotateAroundAndAttack::Update() {
  if (!isStart) return;
  if (!attackTarget || !rotateTarget) return Destroy(object());

  const float delta = Time::delta();
  if (timer < attackTime) {
    // At 100 degrees a second, an attackTime of 3.6 seconds gives one full turn.
    object()->RotateAround(rotateTarget->position(), kUp, kDegreesPerSecond * delta);
  } else {
    // Compared before it is set, since a place read back through a parent is never exact.
    const Vec3 goal = attackTarget->position();
    // The goal is read afresh each frame, so a moving target is followed. A frame of 0.02 seconds
    // covers 1 unit.
    const Vec3 next = MoveTowards(object()->position(), goal, kFlightSpeed * delta);
    object()->SetPosition(next);
    if (next == goal) Strike();
  }
  timer += delta;
}

void WeaponRotateAroundAndAttack::Strike() {
  Destroy(object());
  Instantiate(bombEffect, attackTarget);
  CharacterSoundPlay::Instance().BallHitBoss();
  const Ref<RoadModel> road = MainCharacter::_this->CurrentRoad;
  // The hit goes to the boss of the road the runner is on at this moment, not to attackTarget.
  // Without such a road or boss, only the effect and the sound are played.
  if (road && road->BossController) road->BossController->HitBoss();
}

}  // namespace lumora
