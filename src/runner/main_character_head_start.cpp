// The head start: a sprint over the first stretch of a run, scored by how far it has come.
#include "core/data_center.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "runner/character_model.h"
#include "runner/main_character.h"
#include "track/hints/high_jump_hint_pool.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

constexpr int kOff = 0, kSpeedingUp = 1, kSlowingDown = 2;
// Scoring ends this far before the first high jump hint, though the sprint itself may go on.
constexpr float kScoringEndsBeforeHint = 50;
constexpr float kFinalSpeed = 20;
constexpr float kAnimationRate = 0.1f;  // How fast the legs speed up and slow down, a second.

}  // namespace

void MainCharacter::StartBoost() {
  if (!Player().FinishTutorialLevel || !DataCenter::Instance().IsHeadStartOn) return;
  stateHeadStart = kSpeedingUp;
  old_currentSpeedMove = _currentSpeedMove;
  // This and the move speed are kept for AbortHeadStart, which puts both back.
  old_speedAnim = animator().speed;
  const auto& row = GameDesign::Instance()._FileLumora_Shop._SheetHead_Start.Clamped(
      BoostLevel(Boost::HeadStart));
  maxvalue = row.value;
  maxRoad = row.road_pass;
  maxDistance = HighJumpHintPool::_this->GetFirstHint() - kScoringEndsBeforeHint;
  GetQuestValue();
  // Reads the other way round from its name: false means that the sprint is still being scored.
  addScore = false;
}

void MainCharacter::ResetBoost() {
  stateHeadStart = kOff;
  oldPass = 0;
  maxDistance = 0;
  addScore = true;
}

void MainCharacter::AbortHeadStart() {
  // The saved speeds are valid only while a sprint is on; restoring them otherwise would bring
  // back stale values.
  if (stateHeadStart != kOff) {
    _currentSpeedMove = old_currentSpeedMove;
    animator().speed = old_speedAnim;
  }
  ResetBoost();
}

void MainCharacter::UpdateHeadStart() {
  // Written on each call, so steering is locked while speeding up and free again from the slowdown
  // on. A lock set elsewhere lasts until the next call.
  IsLockControl = stateHeadStart == kSpeedingUp;
  if (stateHeadStart == kOff) return;
  const float z = _transform->position().z;
  const float dt = Time::delta();
  if (!addScore) ScoreHeadStart(z);

  if (stateHeadStart == kSpeedingUp) {
    animator().speed *= 1 + kAnimationRate * dt;
    // The speed compounds frame by frame and is capped at a_4, but the phase ends by place, once z
    // is past a_3.
    _currentSpeedMove = std::min(_currentSpeedMove * (1 + a_1 * dt), a_4);
    if (z > a_3) stateHeadStart = kSlowingDown;
    return;
  }
  animator().speed *= 1 - kAnimationRate * dt;
  _currentSpeedMove *= 1 - a_2 * dt;
  // Below or at 20 the sprint is over: the old speeds return and the segment's values are applied
  // anew.
  if (_currentSpeedMove > kFinalSpeed) return;
  AbortHeadStart();
  ConfigValueForSegment(true);
}

void MainCharacter::ScoreHeadStart(float z) {
  // Turns true on the call that passes the end, which is itself still scored.
  addScore = z > maxDistance;
  if (maxDistance <= 0) return;
  // The share of the whole stretch, not the step since the last frame. At 225 of 450 it is 0.5, so
  // a maxvalue of 1000 gives 500.
  const double progress = double(z) / maxDistance;
  AddDistance(maxvalue * progress, stateHeadStart);
  AddScore(maxvalue * progress * GetMultiScore(enumTypeTrickShot::None), stateHeadStart);

  // Cut down to whole roads: 5 roads at a progress of 0.5 make 2. The index is reported when the
  // number grows, not on every frame.
  const int passed = int(maxRoad * progress);
  if (SegmentManager::_this->_isSpecialEvent && passed > oldPass) {
    oldPass = passed;
    DataCenter::Instance().SetTHRoadIndex(passed);
  }
}

}  // namespace lumora
