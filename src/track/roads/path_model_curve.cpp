/*
 * Works out a quarter turn around _circleCenter and the positions along it. InitValue must run
 * first, as it sets the turn's direction and the point from which angles are measured. InitPoint
 * then fixes the radius and angles that GetCurrentPosition reads.
 */
#include "track/roads/path_model_curve.h"

#include "track/sky/sun_follow.h"

namespace lumora {
namespace {

constexpr float kQuarterTurn = 90;

}  // namespace

LUMORA_COMPONENT(PathModelCurve);

void PathModelCurve::Describe(Fields& f) {
  PathModel::Describe(f);
  f("_beginCurve", _beginCurve)("_endCurve", _endCurve);
  f("_circleCenter", _circleCenter)("_typeTurn", _typeTurn);
}

void PathModelCurve::InitValue() {
  using enum enumTypeTurn;
  const Ref<Object> parent = object()->parent();
  const bool mirrored = parent && parent->localScale().x == -1;
  // Mirroring swaps the sides: a right turn under a parent with an x scale of -1 becomes a left
  // one.
  _currentTypeTurn = (_typeTurn == TurnRight) != mirrored ? TurnRight : TurnLeft;
  _position0 = _circleCenter->position() + object()->right() * _circleCenter->localPosition().x;
}

float PathModelCurve::AngleSigned(Vec3 a, Vec3 b, Vec3 c) {
  const float cosine = glm::dot(Normalized(a - c), Normalized(b - c));
  // Rounding can push the cosine just past 1, for which acos would give NaN.
  return std::acos(std::clamp(cosine, -1.f, 1.f)) * kRadToDeg;
}

void PathModelCurve::InitPoint(const Object& startPoint, float speed, bool isFirstTime,
                               float& currentTime, float& totalTime) {
  const Vec3 centre = _circleCenter->position();
  // Taken at the centre's height, so that the angle and radius ignore any difference in height.
  const Vec3 start{startPoint.position().x, centre.y, startPoint.position().z};
  _beginAngle = AngleSigned(start, _position0, centre);
  _distanceToCenter = glm::distance(start, centre);
  currentTime = totalTime = 0;
  if (!isFirstTime) {
    // Joining at 45 degrees a turn begun at 0 gives 45 / 90 = 0.5. totalTime stays 0 here, so the
    // caller must keep the first duration.
    currentTime = std::abs((_beginAngle - _baseBeginAngle) / (_toAngle - _baseBeginAngle));
    return;
  }

  const bool right = _currentTypeTurn == enumTypeTurn::TurnRight;
  _baseAngle = startPoint.eulerAngles().y;
  _targetAngle = _baseAngle + (right ? kQuarterTurn : -kQuarterTurn);
  _toAngle = kQuarterTurn;
  _baseBeginAngle = _beginAngle;
  if (SunFollow::_this) SunFollow::_this->StartTurn(_currentTypeTurn);
  // Arc length over speed, which must not be 0: a radius of 10 from 0 degrees at speed 5 takes
  // about 3.14 seconds.
  totalTime = _distanceToCenter * std::abs(_toAngle - _beginAngle) * kDegToRad / speed;
}

Vec3 PathModelCurve::GetCurrentPosition(float t) const {
  // An angle of 0 lies to the object's right of the centre and 90 lies ahead of it, where t = 1
  // ends.
  const float angle = Lerp(_baseBeginAngle, _toAngle, t) * kDegToRad;
  const Vec3 outwards = object()->forward() * std::sin(angle) + object()->right() * std::cos(angle);
  return _circleCenter->position() + outwards * _distanceToCenter;
}

}  // namespace lumora
