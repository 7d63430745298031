/*
 * Runs the boss as a state machine, moved on partly by Update and partly by the animator's
 * signals. Update brings the boss down during In, starts the attack on arrival and from then on
 * holds it ahead of the runner. The animator callbacks lead from Attack to Move, from SuperHit to
 * Die and, when the death has played, to End.
 */
#include "track/boss/boss_controller.h"

#include "runner/camera_control.h"
#include "runner/main_character.h"
#include "track/boss/animator_state_machine_behavior.h"
#include "track/weather/bad_weather_manager.h"

namespace lumora {
namespace {

using enum BossController::BOSS_STATE;

// How much of the death the camera stays for.
constexpr float kWatchedShareOfDeath = 0.75f;

}  // namespace

LUMORA_COMPONENT(BossController);

void BossController::Describe(Fields& f) {
  f("distance", distance)("height", height)("downSpeed", downSpeed);
}

void BossController::Awake() {
  _Animator = object()->At<Animator>("");
  _AnimatorStateMachine = object()->At<AnimatorStateMachineBehavior>("");
  _AnimatorStateMachine->onEnterEvt.Add(this, &BossController::OnAnimatorStateEnter);
  _AnimatorStateMachine->onExitEvt.Add(this, &BossController::OnAnimatorStateExit);
  _AnimatorStateMachine->onUpdateEvet.Add(this, &BossController::OnAnimatorStateUpdate);
}

void BossController::StartStun() {
  _Animator->SetBool("stun", true);
  _CurrentState = Stun;
}

void BossController::HitBoss() {
  // A stunned boss does not react to ordinary hits.
  if (_CurrentState != Stun) _Animator->SetBool("hit", true);
}

void BossController::StartSuperHit() {
  _CurrentState = SuperHit;
  _Animator->SetBool("hit", true);
  _Animator->SetBool("die", true);
}

void BossController::Update() {
  if (_CurrentState == None) return;
  _CharacterPos = MainCharacter::_this->object()->position();
  const Vec3 ahead = kForward * (_CharacterPos.z + distance);
  // Only the runner's z counts, so the boss does not follow sideways.
  _TargetPos = {0, height, object()->parent()->InverseTransformPoint(ahead).z};
  if (_CurrentState != In) return object()->SetLocalPosition(_TargetPos);

  const Vec3 next = MoveTowards(object()->localPosition(), _TargetPos, downSpeed * Time::delta());
  object()->SetLocalPosition(next);
  // Exact equality works because MoveTowards returns the target itself once it is within one step.
  if (next != _TargetPos) return;
  _CurrentState = Attack;
  _Animator->SetBool("attack", true);
}

void BossController::OnAnimatorStateExit(Animator&, AnimatorStateInfo info, int) {
  // An ordinary hit ends here too, but only one begun by StartSuperHit leads on to Die.
  if (_CurrentState == SuperHit && info.name == "hit") _CurrentState = Die;
}

void BossController::OnAnimatorStateUpdate(Animator&, AnimatorStateInfo info, int) {
  // Leaving Attack at once makes the stones start a single time, as soon as the animation has
  // moved past 0.
  if (_CurrentState == Attack && info.name == "attack" && info.normalizedTime > 0) {
    log::Info("Attack Over");
    _CurrentState = Move;
    BadWeatherManager::HailStoneEnable();
  }
  if (info.name != "die") return;
  if (info.normalizedTime > kWatchedShareOfDeath) CameraControl::_this->ExitHitBossCamera();
  if (info.normalizedTime > 1) {
    _CurrentState = End;
    object()->SetActive(false);
  }
}

}  // namespace lumora
