// The runner's physics step, and the roads and segments whose values it runs by.
#include "core/data_center.h"
#include "core/game_manager_conrol.h"
#include "core/game_mode.h"
#include "data/save/player_record.h"
#include "engine/physics/rigidbody.h"
#include "runner/character_model.h"
#include "runner/main_character.h"
#include "runner/test_input_click.h"
#include "track/roads/path_model.h"
#include "track/segments/seg_config.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

// A new road's speed is blended in over this time, so halfway through a ramp from 20 to 30 the
// runner moves at 25.
constexpr float kSpeedRampSeconds = 0.3f;

}  // namespace

// One physics step. The start effect goes first because it may switch to kRunning, and the
// ordinary move must then happen in this very step. Until that switch nothing below runs, so the
// start effect alone places the body. Position is worked out on a copy and handed over once
// through SetBodyPosition.
void MainCharacter::MainCharacterFixedUpdate(float _timeDiff) {
  if (!_isInited || !GameManagerConrol::LoadComplete) return;
  if (_localCharacterState == CHARACTER_STATE_REVIVE) return;
  UpdateEffectStartGame(_timeDiff);
  if (_varStartEffect.StartState < varStartEffect::kRunning) return;
  // Only deaths that IsObstacleDeath accepts stop the body here. After any other death the step
  // carries on, so the runner still moves forward and falls.
  if (IsDie() && IsObstacleDeath(LastTypeDie)) return;

  Vec3 next = _rigidbody->position();
  // The air multiplier touches only the forward move. At speed 20 and a step of 0.02 s the runner
  // gains 0.4 on the ground, and 0.48 in the air with a multiplier of 1.2.
  next.z += _currentSpeedMove * (IsGround() ? 1 : _currentMultiplyOnAirSpeedNow) * _timeDiff;
  next.x = IsGround() ? SteerOnGround(next.x, _timeDiff) : SteerInAir(next.x, _timeDiff);
  SetBodyPosition(next);
  UpdateHeadStart();

  // The extra pull starts once the vertical velocity has dropped below kFallingSpeed, so the
  // earlier part of a jump is left alone. While the time shift is on, the force is scaled by
  // _oldFixUpdate instead of the step passed in.
  if (!IsGround() && _rigidbody->velocity.y < kFallingSpeed) {
    const float step = DataCenter::Instance().IsTimeShiftOn() ? _oldFixUpdate : _timeDiff;
    _rigidbody->AddForce(-_transform->up() * _currentForceGravityNow * step);
  }
}

// Drives the body through the two phases before running. In kAnimation it takes its z from the hip
// of the animated clone plus OffsetZ and keeps its own x and y. In kRunUp it moves itself, faster
// from step to step, until the run-up time is used up.
void MainCharacter::UpdateEffectStartGame(float deltaTime) {
  varStartEffect& start = _varStartEffect;
  Vec3 position = _rigidbody->position();
  if (start.StartState == varStartEffect::kAnimation) {
    position.z = _currentCharacterModel->_cloneModel->_hip->position().z + start.OffsetZ;
    _rigidbody->SetPosition(position);
  } else if (start.StartState == varStartEffect::kRunUp) {
    // Progress is read before the time is added, so the first run-up step has progress 0 and moves
    // at exactly EffectBeginSpeedStart times the running speed.
    const float progress = start.TimeDelta / EffectBeginTimeToMaxSpeed;
    start.TimeDelta += deltaTime;
    // The ordinary move takes over in this same step; making both would show as a lurch.
    if (progress >= 1) {
      start.StartState = varStartEffect::kRunning;
      return;
    }
    // The blend yields a share of the running speed: with EffectBeginSpeedStart at 0.4 and
    // progress at 0.5 the runner moves at 0.7 of _currentSpeedMove.
    const float speed = Lerp(EffectBeginSpeedStart, 1, progress) * _currentSpeedMove;
    _rigidbody->SetPosition(position + _transform->forward() * speed * deltaTime);
  }
}

// Hands over from the animation to the run-up. A call in any other state does nothing, so a
// repeated one cannot restart the run-up. The clone can be hidden here because its hip is read
// only during kAnimation.
void MainCharacter::SetEndCinematic() {
  if (_varStartEffect.StartState != varStartEffect::kAnimation) return;
  _varStartEffect.TimeDelta = 0;
  _varStartEffect.StartState = varStartEffect::kRunUp;
  _currentCharacterModel->_cloneModel->object()->SetActive(false);
}

// Without an input object the drag is 0, which leaves the steering target where it was.
float MainCharacter::GetDelta() const {
  return TestInputClick::Instance ? TestInputClick::Instance->GetDelta() : 0;
}

// Drag moves the target, and the body then closes a share of the gap: with MoveSpeedXGround at 10
// and a step of 0.02 s it covers 0.2 of it. The yaw follows the sideways distance made in this
// step, so it returns to 0 once the body is on the target.
float MainCharacter::SteerOnGround(float x, float _timeDiff) {
  moveTargetX += GetDelta() * DragSpeedGround;
  // A share of 1 must land exactly on the target, or the model never turns straight again.
  const float share = MoveSpeedXGround * _timeDiff;
  const float next = share >= 1 ? moveTargetX : Lerp(x, moveTargetX, share);
  Rotate(std::clamp((next - x) * GroundTurnMulti, -GroundYAngleMax, GroundYAngleMax), _timeDiff,
         GroundTurnSpeed, GroudnTurnBackSpeed);
  return next;
}

// In the air the body approaches the target at a fixed rate instead of by a share of the gap. Only
// a long jump has its own drag speed and turns the model; other jumps use the ground drag and
// leave the yaw as it was.
float MainCharacter::SteerInAir(float x, float _timeDiff) {
  const bool longJump = currentJumpType == TYPE_JUMP_LONG;
  moveTargetX += GetDelta() * (longJump ? DragSpeedAir_Long : DragSpeedGround);
  const float next = MoveTowards(x, moveTargetX, MoveSpeedXAir * _timeDiff);
  if (longJump) {
    Rotate(std::clamp((next - x) * AirTurnMulti, -AirYAngleMax, AirYAngleMax), _timeDiff,
           AirTurnSpeed, AirTurnBackSpeed);
  }
  return next;
}

// The yaw is carried in _currentY from step to step, and the model's x and z angles are kept.
// backSpeed applies only when targetY is exactly 0, so even a tiny sideways move still turns at
// turnSpeed.
void MainCharacter::Rotate(float targetY, float _timeDiff, float turnSpeed, float backSpeed) {
  float& yaw = _varEffectGroundTurnLR._currentY;
  yaw = MoveTowards(yaw, targetY, _timeDiff * (targetY == 0 ? backSpeed : turnSpeed));
  Object& model = *_varEffectGroundTurnLR._animTransform;
  const Vec3 angles = model.localEulerAngles();
  model.SetLocalEulerAngles({angles.x, yaw, angles.z});
}

void MainCharacter::SetBodyPosition(Vec3 _pos) { _rigidbody->MovePosition(_pos); }

// Drops the sideways offset in the tile's own axes, which keeps the result on the centre line of a
// rotated tile too. Without a CurrentPath it returns the world origin.
Vec3 MainCharacter::GetMovePositionToCenter() const {
  if (!CurrentPath) return Vec3(0);
  const Object& tile = *CurrentPath->object();
  const Vec3 local = tile.InverseTransformPoint(_transform->position());
  return tile.TransformPoint({0, local.y, local.z});
}

// After the tutorial level the segment is looked up by _currentLevelSegment, so that field has to
// be raised before this call.
void MainCharacter::ConfigValueForSegment(bool update) {
  SegmentManager& track = *SegmentManager::_this;
  SetConfigValueForSegment(Player().FinishTutorialLevel ? track.GetSegment(_currentLevelSegment)
                                                        : track.GetCurrentSegmentConfig(),
                           update);
}

// Speed may drop only in endless mode with update set. Otherwise the higher value wins, so a
// runner at 24 entering a segment of 22 stays at 24, and _currentForceGravity_ is left unchanged.
void MainCharacter::SetConfigValueForSegment(const SegConfig& currentSegment, bool update) {
  _currentAcceletaionSpeed = currentSegment.AccelerationSpeed;
  _currentAccelerationSpeedOnAir = currentSegment.AccelerationSpeedOnAir;
  _currentAcceletaionSpeedMoveOnAir = currentSegment.AccelerationSpeedMoveOnAir;
  if (update && InEndlessMode()) {
    _currentSpeedMove = currentSegment.SpeedMove;
    _currentForceGravity_ = currentSegment.ForceGravity;
  } else {
    _currentSpeedMove = std::max(_currentSpeedMove, currentSegment.SpeedMove);
  }
  _currentMultiplyOnAirSpeed = currentSegment.MultiplyOnAirSpeed;
  _currentMultiplyOnAirShortJumpSpeed = currentSegment.MultiplyOnAirShortJumpSpeed;
  _currentJumpForce = currentSegment.JumpForce;
  _currentJumpForceShortJump = currentSegment.JumpForceShortJump;
  _currentForceGravityShortJump = currentSegment.ForceGravityShortJump;
  _currentForceSpeedWhenToGround = currentSegment.ForceSpeedWhenToGround;
}

// In level mode each road sets its own gravity at once, while its speed is ramped in from whatever
// speed is current, even in the middle of an earlier ramp. Roads with "_Revive_" in their name
// start no ramp.
void MainCharacter::ConfigSpeedForRoad(Ref<RoadModel> road) {
  if (!road || !InLevelMode()) return;
  _currentForceGravity_ = road->_ForceGravity;
  _currentForceGravityShortJump = road->_ForceGravityShortJump;
  if (road->object()->name.find("_Revive_") == std::string::npos) {
    _speedRamp = {_currentSpeedMove, road->_SpeedMove, 0};
  }
}

// Not a tween: one would be made inside the physics step at every tile.
void MainCharacter::UpdateSpeedRamp(float deltaTime) {
  if (!_speedRamp) return;
  _speedRamp->elapsed += deltaTime;
  const float progress = _speedRamp->elapsed / kSpeedRampSeconds;
  // While a ramp is active this overwrites _currentSpeedMove on every call, including a value set
  // by SetConfigValueForSegment in the meantime.
  _currentSpeedMove = Lerp(_speedRamp->from, _speedRamp->to, progress);
  if (progress >= 1) _speedRamp.reset();
}

Ref<RoadModel> MainCharacter::FindCurrentRoadRecursively(Ref<Object> ground) {
  return ground ? ground->GetInParent<RoadModel>() : nullptr;
}

// The search starts at the parent of go, so a RoadModel on go itself is not returned. go must not
// be null, but it may lack a parent.
Ref<RoadModel> MainCharacter::getRootRoadModel(Ref<Object> go) {
  return FindCurrentRoadRecursively(go->parent());
}

void MainCharacter::ChangeCurrentRoadModel(Ref<PathModel> collidePathMode) {
  if (!collidePathMode) return;
  const Ref<RoadModel> road = FindCurrentRoadRecursively(collidePathMode->object());
  if (!road) return;
  // Progress is measured by spawn index: with CurrentRoad at 7, touching a road of index 5 or 7
  // changes nothing, and 8 makes it current. The first road touched counts as further.
  const bool further = !CurrentRoad || CurrentRoad->_indexSpawn_1 < road->_indexSpawn_1;
  if (further) {
    CurrentRoad = road;
    ConfigSpeedForRoad(road);
  }

  // Pieces that share a spawn index are not `further`, yet each is a stage of the hunt.
  DataCenter& run = DataCenter::Instance();
  if (SegmentManager::_this->_isSpecialEvent && stateHeadStart == 0 &&
      (further || road->_indexSpawn_Head > run.THRoadIndex())) {
    run.SetTHRoadIndex(road->_indexSpawn_Head);
  }
  // Stopping here ties SpawnNewRoad to real progress, so touching more pieces of the same road
  // does not spawn another.
  if (!further) return;

  if (road->_levelSegment > _currentLevelSegment) {
    _currentLevelSegment = road->_levelSegment;
    // During a head start update is false, so the new segment cannot lower the speed.
    ConfigValueForSegment(stateHeadStart == 0);
  }
  SegmentManager::_this->SpawnNewRoad();
}

}  // namespace lumora
