/*
 * Rolls a model by hand: the parent body's velocity gives the axis and, divided by the radius, the
 * angle.
 */
#include "track/weather/rolling_look.h"

#include "engine/physics/rigidbody.h"

namespace lumora {

LUMORA_COMPONENT(RollingLook);

void RollingLook::Awake() { body_ = object()->GetInParent<Rigidbody>(); }

void RollingLook::Update() {
  // With radius 1, covering 2 units in a frame turns it 2 radians, about 115 degrees.
  const Vec3 turn = glm::cross(kUp, body_->velocity) * Time::delta() / radius;
  if (turn != Vec3{0}) object()->Rotate(turn * kRadToDeg);
}

}  // namespace lumora
