/*
 * Eases the camera's pitch and distance towards the values for running or flying, then swings the
 * starting offset round the look-at target and pushes the camera outwards along that line. Init
 * has to take the offset before the first LateUpdate.
 */
#include "track/tools/camera_control_simulator.h"

#include "core/tavik/static_function.h"
#include "runner/math_util.h"
#include "track/tools/main_character_simulator.h"

namespace lumora {
namespace {

const Vec3 kSnapOffset{0, 10, -15};

}  // namespace

LUMORA_COMPONENT(CameraControlSimulator);

void CameraControlSimulator::Describe(Fields& f) {
  f("_mainChar", _mainChar)("_lookatTarget", _lookatTarget)("IsConfigTarget", IsConfigTarget);
  f("SpeedRotate", SpeedRotate)("FlyModeAngle", FlyModeAngle)("FlyModeDistance", FlyModeDistance);
  f("OnGroundDistance", OnGroundDistance)("SpeedMoveDistance", SpeedMoveDistance);
  f("TimeMoveCamera", TimeMoveCamera)("_baseAngleX", _baseAngleX);
}

void CameraControlSimulator::Init() {
  _offset = object()->position() - _mainChar->object()->position();
  _baseXPos = object()->position().x;
}

void CameraControlSimulator::SnapToCorrect() {
  // The offset lies along the world's axes, so the runner's heading plays no part.
  object()->SetPosition(_mainChar->object()->position() + kSnapOffset);
}

void CameraControlSimulator::LateUpdate() {
  const float dt = Time::delta();
  const Object& runner = *_mainChar->object();
  const bool flying = _mainChar->IsFlyMode();
  if (IsConfigTarget) _baseAngleX = -MathUtil::GetAngleXOfTwoTransform(*object(), *_lookatTarget);
  // With SpeedRotate at 5 and a frame of 0.02 s, a tenth of the remaining angle is closed.
  _currentAngleX = LerpAngle(_currentAngleX, flying ? FlyModeAngle : _baseAngleX, SpeedRotate * dt);
  UpdateDistance(flying ? FlyModeDistance : OnGroundDistance, dt);

  const float heading = runner.eulerAngles().y;
  const Vec3 target = _lookatTarget->position();
  // The offset stands for the base pitch, so only the difference from it is applied; on the ground
  // that fades towards zero and the heading alone turns the offset.
  const Vec3 point = MathUtil::RotatePointAroundPoint(runner.position() + _offset, target,
                                                      {_currentAngleX - _baseAngleX, heading, 0});
  object()->SetPosition(point + Normalized(point - target) * _currentDistance);
  object()->SetEulerAngles({_currentAngleX, heading, 0});
}

void CameraControlSimulator::UpdateDistance(float goal, float dt) {
  // Drawing in follows a timed curve from _baseDistance, while moving out closes a share of the
  // gap each frame. Moving out also renews _baseDistance and the clock, so the next approach
  // starts from the distance reached.
  if (_currentDistance >= goal) {
    _currentDistance =
        StaticFunction::EaseOutQuint(_baseDistance, goal, _currentTime / TimeMoveCamera);
    _currentTime += dt;
  } else {
    _baseDistance = _currentDistance = Lerp(_currentDistance, goal, SpeedMoveDistance * dt);
    _currentTime = 0;
  }
}

}  // namespace lumora
