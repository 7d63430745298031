// The runner's jumps, landings and falls.
#include "core/data_center.h"
#include "core/game_mode.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "runner/bird_follow.h"
#include "runner/main_character.h"
#include "services/analytics/report_manager.h"
#include "services/audio/character_sound_play.h"
#include "track/roads/path_model.h"
#include "track/roads/road_model.h"
#include "track/sky/sun_follow.h"

namespace lumora {
namespace {

using QuestType = SaveGame::QuestNew::QuestTypeNew;
using PetState = BirdFollow::StateChar;

// The forces of the segments are tuned for a physics step of this length.
constexpr float kTunedStep = 0.02f;
// Ground touched this soon after a take-off is the ground that it was made from.
constexpr double kShortestJump = 0.4;
// In seconds; a landing within this time of the last push gets the roll but no new push.
constexpr float kLandingPushLock = 0.5f;
constexpr float kPerfectJumpShare = 0.1f;  // Of the road's width, to either side.
constexpr float kLandingMarkerDepth = 5;
constexpr float kStepDownDepth = 5;
constexpr float kFallRealSeconds = 5;

void SetCombo(int combo) {
  DataCenter& run = DataCenter::Instance();
  int& best = ReportManager::Instance().maxComboInOneRow;
  // The running combo is compared as well as the new one, so a reset to 0 still leaves the ended
  // streak in the record.
  best = std::max({best, combo, run.CurrentComboNumEndless()});
  run.SetCurrentComboNumEndless(combo);
}

void RaiseCombo() {
  const int combo = DataCenter::Instance().CurrentComboNumEndless() + 1;
  SetCombo(combo);
  ReachDailyQuests(QuestType::_Perfect_Combo, combo);
}

}  // namespace

// Starts a jump from the ground or in mid-air, and does nothing in other states. Ground just ahead
// makes it a short jump or a flip at even odds; a gap makes it a long one.
void MainCharacter::Jump() {
  jumpStartTime = Time::now();
  if (IsAirborne()) {
    _rigidbody->velocity.y = 0;
    // currentJumpType still holds the previous jump here, so that one decides between a stop and a
    // forward push before the new type is chosen.
    CheckAndAddForceLongJump();
  } else if (!IsGround()) {
    return;
  }
  // The exchange uses up the trick state, which therefore counts for a single jump. Without it the
  // jump must start near the centre line.
  isPerfectJump = std::exchange(_varTrickShot.statePerfectJump, 0) == 1 || IsOnCentreLine();

  if (IsGroundBelow(_transform->position() + _transform->forward() * kProbeAhead, kProbeDepth)) {
    SetCharacterState(CHARACTER_STATE_JUMP_START);
    currentJumpType = Random::Value() < 0.5f ? TYPE_JUMP_FLIP : TYPE_JUMP_SHORT;
  } else {
    SetCharacterState(CHARACTER_STATE_ON_AIR);
    currentJumpType = TYPE_JUMP_LONG;
    ShowOrHideTraceEffect(true);
  }
  onJump();
  CharacterSoundPlay::Instance().PlaySoundJump();
  IsFly() ? StartLongJump() : StartShortJump();

  if (!isPerfectJump) return;
  CompleteTrickShot(enumTypeTrickShot::PerformPerfectJump);
  if (InEndlessMode()) AdvanceDailyQuests(QuestType::_PerfectJump);
}

// The mask leaves out the runner's own layer, and triggers are ignored, so pickups and volumes do
// not pass for ground.
bool MainCharacter::IsGroundBelow(Vec3 from, float depth) const {
  return physics::Raycast({from, -_transform->up()}, depth, ~characterLayer,
                          physics::Triggers::Ignore)
      .has_value();
}

bool MainCharacter::IsOnCentreLine() const {
  if (!CurrentPath) return false;
  const Object& tile = *CurrentPath->object();
  const float x = tile.InverseTransformPoint(_transform->position()).x;
  // On a road 5 wide this allows 0.5 to either side.
  return std::abs(x - tile.localPosition().x) <= kPerfectJumpShare * CurrentPath->RoadWidth;
}

void MainCharacter::StartShortJump() {
  _currentForceGravityNow = _currentForceGravityShortJump;
  _currentMultiplyOnAirSpeedNow = _currentMultiplyOnAirShortJumpSpeed;
  AddJumpForce(_currentJumpForceShortJump);
  animator().Restart(_animShortBegin);
  _birdModel->SetCharState(PetState::_BeginJumpShort);
}

void MainCharacter::StartLongJump() {
  _currentForceGravityNow = _currentForceGravity_;
  _currentMultiplyOnAirSpeedNow = _currentMultiplyOnAirSpeed;
  AddJumpForce(_currentJumpForce);
  animator().Restart(_animLongBegin);
  _birdModel->SetCharState(PetState::_BeginJumpLong);
  _countTouch = 0;
}

// A force acts for one step, and slow motion may have shortened that; the arc must not change.
void MainCharacter::AddJumpForce(float force) {
  // With a normal step of 0.02 shortened to 0.01 the force is doubled, so half the time gives the
  // same push.
  _rigidbody->AddForce(JumpDir * force * (_oldFixUpdate / Time::step()));
}

// Ends the previous jump, both on landing and when jumping again in the air, and answers whether
// it was a long one. Short jumps and flips lose their speed; long ones get a push forward and a
// roll.
bool MainCharacter::CheckAndAddForceLongJump() {
  if (currentJumpType != TYPE_JUMP_LONG) {
    _rigidbody->velocity = Vec3(0);
    animator().Play(_animShortEnd);
    return false;
  }
  // The flag stays up for half a second, so touching down or jumping again at once does not push
  // twice. The roll and the answer are the same in either case.
  if (!std::exchange(_calledForceForward, true)) {
    _rigidbody->velocity = Vec3(0);
    _rigidbody->AddForce(_transform->forward() * _currentForceSpeedWhenToGround *
                         (kTunedStep / Time::step()));
    CallAfter(this, kLandingPushLock, [this] { _calledForceForward = false; });
  }
  animator().Play(_animRoll);
  return true;
}

void MainCharacter::OnCollisionEnter(const Collision& collision) {
  if (IsDie()) return;
  if (collision.object->tag == "Ground") {
    TouchGround(collision.object);
  } else if (collision.object->tag == "Obstacle") {
    if (!DataCenter::Instance().IsInvincibleOn()) return CheckTypeDieWhenHitObstacle();
    // An invincible runner ignores just this pair of colliders, so he passes through this obstacle
    // while others still report their hits.
    physics::IgnoreCollision(*collision.collider, *_charCollider);
  }
}

void MainCharacter::TouchGround(Ref<Object> ground) {
  // Ground was reached, so the death timed by OnCollisionExit must not follow.
  _DelayDieWhenExitCollision.Stop();
  ConfigSpeedForRoad(FindCurrentRoadRecursively(ground));
  SetCharColliderScale();
  // Land runs last, and only if the runner has been in the air for more than 0.4 s; a touch before
  // that leaves the jump going.
  const bool longJump = IsAirborne() && Time::now() - jumpStartTime > kShortestJump && Land();

  Ref<PathModel> path = ground->Get<PathModel>();
  // The collider may sit on a child of the path tile, so the parent is tried as well.
  if (!path && ground->parent()) path = ground->parent()->Get<PathModel>();
  // The exchange stands first so that CurrentPath is updated even when nothing is judged. Coming
  // down on the same path again is not a new landing.
  if (std::exchange(CurrentPath, path) != path && longJump && InEndlessMode()) {
    JudgePerfectLanding();
  }
  ChangeCurrentRoadModel(path);
}

// Answers whether it was a long jump that ended.
bool MainCharacter::Land() {
  // Read before the state changes to running, which would lose the answer.
  const bool flew = IsFly();
  SetCharacterState(CHARACTER_STATE_RUN);
  ShowOrHideTraceEffect(false);
  onLanding(currentJumpType, _transform->position());
  if (!flew) animator().Play(_animShortEnd);
  // Running off an edge also counts as flying but keeps the type of the last jump, so the call
  // below has the final say on whether it was a long one.
  const bool longJump = flew && CheckAndAddForceLongJump();
  BirdOnLand(currentJumpType);
  return longJump;
}

void MainCharacter::BirdOnLand(enumTypeJump type) {
  if (type == TYPE_JUMP_FLIP) _birdModel->SetCharState(PetState::_EndJumpShort);
  if (type == TYPE_JUMP_LONG) _birdModel->SetCharState(PetState::_EndJumpLong);
}

void MainCharacter::JudgePerfectLanding() {
  const int hits = physics::RaycastAll({_transform->position(), -_transform->up()},
                                       kLandingMarkerDepth, listRayCast);
  // The search stops at the number of hits, because later entries of the reused list may be left
  // from an earlier cast.
  const bool perfect = std::any_of(listRayCast.begin(), listRayCast.begin() + hits, [](auto& hit) {
    return hit.collider->object()->tag == "TrickshotsPerfectLanding";
  });
  if (perfect) {
    CompleteTrickShot(enumTypeTrickShot::LandInTheMiddleOfThePlatform);
    // A combo needs both halves: a perfect landing after an ordinary jump sets it back to 0.
    isPerfectJump ? RaiseCombo() : SetCombo(0);
    AdvanceDailyQuests(QuestType::_PerfectLanding);
  } else {
    SetCombo(0);
    _statusInARow = false;
  }
  // Must come before the reset of _countTouch, which the one-touch quest reads.
  AdvanceLandingRelicQuest(perfect);
  _countTouch = 0;
}

void MainCharacter::AdvanceLandingRelicQuest(bool perfect) {
  using enum SaveGame::Relic::TypeQuest;
  CheckRelicQuest(1, Success_Landing, 0);
  if (SunFollow::_this->IsNight()) CheckRelicQuest(1, Success_Landing_on_Moon, 0);
  if (SunFollow::_this->IsDay()) CheckRelicQuest(1, Success_Landing_on_Sun, 0);
  if (perfect) CheckRelicQuest(1, Pefect_Landing, 0);
  if (perfect && _countTouch == 1) CheckRelicQuest(1, Pefect_Landing_1_Touch, 0);
}

void MainCharacter::OnCollisionExit(const Collision& collision) {
  if (collision.object->tag != "Ground" || !IsGround()) return;
  // Leaving the ground without falling fast enough is not a drop.
  if (_rigidbody->velocity.y >= kFallingSpeed) return;
  // Restarted at the edge, so both the shortest jump and the longest flight are measured from
  // here.
  jumpStartTime = Time::now();
  // Ground a little lower is a step down: the runner keeps running and no death is timed.
  if (IsGroundBelow(_transform->position() + kUp, kStepDownDepth)) return;
  SetCharacterState(CHARACTER_STATE_ON_AIR);
  animator().Play("JumpMid");
  _DelayDieWhenExitCollision.Stop();
  _DelayDieWhenExitCollision = RunRoutine(this, DelayDieWhenExitCollision());
}

// Counts 5 real seconds, so slow motion does not lengthen the fall, and skips frames in which time
// is stopped. TouchGround ends it early.
Routine MainCharacter::DelayDieWhenExitCollision() {
  for (float left = kFallRealSeconds; left > 0;) {
    co_await NextFrame();
    if (Time::scale() > 0) left -= Time::realDelta();
  }
  OnDie(enumTypeDie::MissThePlatform);
}

// The second limit on time in the air, measured in game time from jumpStartTime; it covers jumps,
// for which no fall routine is started.
void MainCharacter::CheckJumpTooLong() {
  if (IsAirborne() && Time::now() - jumpStartTime > jumpDieTime) {
    OnDie(enumTypeDie::MissThePlatform);
  }
}

}  // namespace lumora
