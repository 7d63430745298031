// A placeholder for a quarter turn, and the motion of the preview runner along it.
#pragma once

#include "track/roads/path_model.h"

namespace lumora {

class PathModelCurve : public PathModel {
 public:
  enum class enumTypeTurn { TurnLeft, TurnRight };

  void Describe(Fields& f) override;
  void InitValue();
  // Joins the turn at `startPoint`. The first time gives its duration; later, the share done.
  // `speed` is the runner's along the arc.
  void InitPoint(const Object& startPoint, float speed, bool isFirstTime, float& currentTime,
                 float& totalTime);
  Vec3 GetCurrentPosition(float t) const;
  // The angle at `c`, which despite the name is never negative.
  static float AngleSigned(Vec3 a, Vec3 b, Vec3 c);

  Ref<Object> _beginCurve, _endCurve;
  Ref<Object> _circleCenter;
  enumTypeTurn _typeTurn = enumTypeTurn::TurnRight;
  enumTypeTurn _currentTypeTurn = enumTypeTurn::TurnRight;  // after mirroring
  float _targetAngle = 0;
  float _baseAngle = 0;
  float _beginAngle = 0;
  float _toAngle = 0;
  float _baseBeginAngle = 0;
  float _distanceToCenter = 0;
  Vec3 _position0{0};
};

}  // namespace lumora
