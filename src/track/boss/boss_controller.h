// The boss of a boss road: it drops in, sets off the stones, keeps ahead of the runner and dies.
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class AnimatorStateMachineBehavior;

// Its animator has the states "attack", "hit" and "die", and the bools of those names and "stun".
class BossController : public Behaviour {
 public:
  enum class BOSS_STATE { None, In, Attack, Move, Stun, SuperHit, Die, End };

  void Describe(Fields& f) override;

  void StartBossIn() { _CurrentState = BOSS_STATE::In; }
  void StartStun();
  void HitBoss();
  void StartSuperHit();
  void StartDie() { _CurrentState = BOSS_STATE::Die; }
  BOSS_STATE state() const { return _CurrentState; }

 private:
  void Awake() override;
  void Update() override;
  void OnAnimatorStateEnter(Animator&, AnimatorStateInfo, int) {}
  void OnAnimatorStateExit(Animator&, AnimatorStateInfo info, int);
  void OnAnimatorStateUpdate(Animator&, AnimatorStateInfo info, int);

  float distance = 0;    // Ahead of the runner.
  float height = 0;      // In its parent's space.
  float downSpeed = 50;  // Of its entry; it never arrives unless this outruns the runner.
  BOSS_STATE _CurrentState = BOSS_STATE::None;
  Ref<Animator> _Animator;
  Ref<AnimatorStateMachineBehavior> _AnimatorStateMachine;
  Vec3 _TargetPos{0};
  Vec3 _CharacterPos{0};
};

}  // namespace lumora
