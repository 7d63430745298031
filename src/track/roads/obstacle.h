// Marks for obstacle objects. A run goes by the "Obstacle" tag, not by these.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lumora {

class Obstacle : public Component {};

class JumpObstacle : public Component {
 public:
  void Describe(Fields& f) override;
  Vec3 GetForce() const { return Normalized(_pointForce) * _forceSpeed; }

 private:
  Vec3 _pointForce = kUp;
  float _forceSpeed = 800;
};

}  // namespace lumora
