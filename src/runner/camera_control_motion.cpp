// How the run camera moves in each of its states.
#include "core/event_center.h"
#include "core/game_manager_conrol.h"
#include "core/game_mode.h"
#include "engine/tween/ease.h"
#include "runner/camera_control.h"
#include "runner/math_util.h"
#include "track/roads/road_model.h"

namespace lumora {
namespace {

constexpr float kSwayDegreesPerSecond = 30;
constexpr float kSlowestSway = 0.01f;
// Wider than any step of the sway, so that it cannot miss its turning points.
constexpr float kSwayTurnTolerance = 0.25f;

// The camera lets the runner get this far, and takes this long, before it gives chase in earnest.
constexpr float kChaseLead = 10, kChaseDelay = 1;
constexpr float kSlowestChase = 5;
constexpr float kEndlessChaseGrowth = 0.45f;
constexpr float kLevelFollowGain = 1.4f, kLevelFollowArrival = 4.5f;

constexpr float kPullBackSeconds = 2;
constexpr float kBossFlightSpeed = 300;
constexpr float kBossDistance = 10;

}  // namespace

void CameraControl::LateUpdate() {
  if (!GameManagerConrol::LoadComplete || !_isInited) return;
  const float dt = Time::delta();
  switch (_cameraState) {
    case cameraStateBegin:
      return UpdateBegin(dt);
    case cameraStateChase:
      return UpdateChase(dt);
    case cameraStateFollow:
      return UpdateFollow(dt);
    case cameraEndSpecial:
      return UpdateEndSpecial(dt);
    case cameraEndLevelBase:
      return UpdateEndLevelBase();
    case cameraHitBoss:
      return UpdateHitBoss(dt);
    // cameraStateDie and cameraStateIntro end here, so the camera holds still in them.
    default:
      return;
  }
}

Vec3 CameraControl::RunnerPosition() const { return _mainChar->object()->position(); }

// Answers whether the camera now stands on the goal.
bool CameraControl::MoveTo(Vec3 goal, float most) {
  const Vec3 next = MoveTowards(_transform->position(), goal, most);
  _transform->SetPosition(next);
  // The exact comparison relies on MoveTowards returning the goal itself once it is within reach.
  return next == goal;
}

void CameraControl::LookAtTarget() { _transform->LookAt(_lookatTarget->position()); }

void CameraControl::UpdateBegin(float dt) {
  const Vec3 at = _transform->position();
  // The angle is 0 along negative x and 180 degrees along positive x; abs treats both sides of z
  // alike. A camera at x = -3, z = -3 is at 45 degrees.
  const float fromLeft = std::atan2(std::abs(at.z), -at.x);
  if (fromLeft * kRadToDeg >= 180 - kSwayTurnTolerance) mutil = 1;
  if (fromLeft * kRadToDeg <= kSwayTurnTolerance) mutil = -1;
  // The sine makes the sway fastest halfway and slow near the ends. The floor keeps it from
  // stalling at an end, where the sine is 0.
  const float pace = std::max(std::sin(fromLeft), kSlowestSway);
  // With maxRoateSpeedInAngle at 10 the cap is about 0.175, below the turn tolerance of 0.25. A
  // value above roughly 14 would let a step skip a turning point.
  const float step = std::min(pace * dt * kSwayDegreesPerSecond, maxRoateSpeedInAngle * kDegToRad);
  _transform->RotateAround(RunnerPosition(), kUp, step * mutil);
}

void CameraControl::UpdateChase(float dt) {
  // A chase has three steps: this one records where the runner set off, the next trails slowly,
  // and kClosingIn speeds up until the camera arrives.
  if (_cameraSubState == kStarting) {
    _currentTimeEffectBegin = 0;
    SpeedGoTo = kSlowestChase;
    _portalStart = RunnerPosition();
    _cameraSubState = kUnderWay;
    return;
  }
  if (_cameraSubState == kUnderWay) {
    // The speed equals the seconds elapsed, so half a second in, the camera makes only 0.5 units a
    // second and the runner draws ahead.
    MoveTo(OffsetPoint(), _currentTimeEffectBegin * dt);
    _currentTimeEffectBegin += dt;
    if (glm::distance(RunnerPosition(), _portalStart) > kChaseLead &&
        _currentTimeEffectBegin >= kChaseDelay) {
      _currentTimeEffectBegin = 0;
      // The closing speed starts at the size of the gap, so 12 units give 12 a second, and a gap
      // below 5 still gives 5.
      SpeedGoTo = std::max(glm::distance(_transform->position(), OffsetPoint()), kSlowestChase);
      _cameraSubState = kClosingIn;
    }
  } else {
    // The speed grows in proportion to itself, so the camera catches up with a runner at any
    // steady pace.
    SpeedGoTo += SpeedGoTo * (InEndlessMode() ? kEndlessChaseGrowth : SpeedGoToLevel) * dt;
    // While the runner's yaw is 0, this goal is where UpdateFollow would put the camera at
    // OnGroundDistance. Setting _currentDistance to match on arrival avoids a jump between the two
    // states.
    const Vec3 back = Normalized(OffsetPoint() - _lookatTarget->position());
    if (MoveTo(OffsetPoint() + back * OnGroundDistance, SpeedGoTo * dt)) {
      SetCameraFollow();
      _currentDistance = OnGroundDistance;
    }
  }
  LookAtTarget();
}

void CameraControl::UpdateFollow(float dt) {
  const bool flying = _mainChar->IsFly();
  _currentAngleX = LerpAngle(_currentAngleX, flying ? FlyModeAngle : _baseAngleX, SpeedRotate * dt);
  UpdatePullBack(flying ? FlyModeDistance : OnGroundDistance, dt);

  const Vec3 center = _lookatTarget->position();
  // OffsetPoint already contains the base pitch, so only the excess is turned: a base of 20 and a
  // current angle of 70 turn the point by 50.
  const Vec3 turn{_currentAngleX - _baseAngleX, _mainChar->object()->eulerAngles().y, 0};
  const Vec3 point = MathUtil::RotatePointAroundPoint(OffsetPoint(), center, turn);
  _transform->SetPosition(point + Normalized(point - center) * _currentDistance);
  // The yaw is written as 0, so a turn of the runner moves the camera round but does not swing its
  // view.
  _transform->SetEulerAngles({_currentAngleX, 0, 0});
}

// Pulling back approaches its goal; closing in is eased from where it began.
void CameraControl::UpdatePullBack(float goal, float dt) {
  // Landing at a distance of 9 with a goal of 5 starts with _baseDistance at 9 and _currentTime at
  // 0, both left so by the other branch. The easing then reaches 5 after TimeMoveCamera seconds.
  if (_currentDistance > goal) {
    const float progress = Eased(Ease::OutQuint, Clamp01(_currentTime / TimeMoveCamera));
    _currentDistance = Lerp(_baseDistance, goal, progress);
    _currentTime += dt;
  } else {
    _baseDistance = _currentDistance = Lerp(_currentDistance, goal, SpeedMoveDistance * dt);
    _currentTime = 0;
  }
}

// LateUpdate's switch does not call this; each call advances the camera by one frame's time.
void CameraControl::UpdateFollowLevelMode() {
  const float dt = Time::delta();
  SpeedGoTo += SpeedGoTo * SpeedGoToLevel * dt;
  const float remaining = glm::distance(_transform->position(), OffsetPoint());
  // The gain may ask for more than the remaining distance, but MoveTo stops at the goal.
  MoveTo(OffsetPoint(), std::min(SpeedGoTo * dt, remaining) * kLevelFollowGain);
  LookAtTarget();
  if (remaining <= kLevelFollowArrival) _cameraSubState = kReturning;
}

void CameraControl::UpdateEndSpecial(float dt) {
  if (_cameraSubState != kUnderWay) return;
  varEffectDie& pull = _varEffectDie;
  _transform->SetPosition(_transform->position() - pull.MainCharDieForward * pull.speedMove * dt);
  // The speed decays in proportion to itself: from 10 it falls to about 1.4 in 2 seconds, over
  // which the camera draws back nearly 9 units.
  pull.speedMove -= pull.speedMove * dt;
  pull.currentTime += dt;
  if (pull.currentTime < kPullBackSeconds) return;
  // Set before OnDie, so that the death is reported once and a state that OnDie may enter is not
  // overwritten afterwards.
  _cameraSubState = kOver;
  _mainChar->_currentSpeedMove = 0;
  _mainChar->OnDie(_specialTypeEnd);
}

void CameraControl::UpdateEndLevelBase() {
  const Vec3 point = MathUtil::getPointAroundCircle(*_mainChar->object(), _distance, _oldAngle);
  _transform->SetPosition({point.x, posY, point.z});
  LookAtTarget();
}

void CameraControl::UpdateHitBoss(float dt) {
  if (_cameraSubState == kReturning) {
    if (!MoveTo(OffsetPoint(), kBossFlightSpeed * dt)) return;
    // The state changes before the broadcast, so listeners to HitBossEnd already find the camera
    // following.
    SetCameraFollow();
    _currentDistance = 0;  // It draws back from here, and does not jump.
    EventCenter::BroadCast(EventTypes::HitBossEnd);
    return;
  }
  const Ref<RoadModel> road = _mainChar->CurrentRoad;
  if (!road || !road->BossPosition) return;
  const Vec3 goal = road->BossPosition->position() - kForward * kBossDistance;
  // MoveTo stands first so that it runs every frame and keeps the camera with the boss position.
  // The test for kStarting then lets the event out only on the first arrival.
  if (MoveTo(goal, kBossFlightSpeed * dt) && _cameraSubState == kStarting) {
    _cameraSubState = kUnderWay;
    EventCenter::BroadCast(EventTypes::HitBossCameraMoveOver);
  }
}

}  // namespace lumora
