/*
 * Turns each joint so that it hangs between its modelled direction, gravity and the moving air.
 * Awake gathers the joints with their rest rotations, and every later turn is worked out from that
 * rest, so no error builds up. LateUpdate first smooths the object's velocity and moves the ripple
 * on, then sets the joints.
 */
#include "engine/animation/cloth.h"

#include "engine/animation/motion_history.h"

namespace lumora {
namespace {

constexpr float kMostSpeed = 30;
constexpr float kFollowRate = 9;  // Per second: how soon the cloth feels a change of speed.
constexpr float kCalmRipple = 2.6f, kRipplePerSpeed = 0.75f;  // Radians per second.
constexpr float kLagPerJoint = 1.25f, kLagPerChain = 2.1f;    // Radians.
// A whole number of turns for both waves of the flutter.
constexpr float kRipplePeriod = 20 * kPi;

}  // namespace

LUMORA_COMPONENT(ClothJoint);
LUMORA_COMPONENT(Cloth);

void Cloth::Describe(Fields& f) { f("breeze", breeze)("drag", drag)("flutter", flutter); }

void Cloth::Awake() {
  int chains = 0;
  for (const Ref<ClothJoint> joint : object()->GetAllInChildren<ClothJoint>(true)) {
    const Ref<Object> at = joint->object();
    // A joint right below the one gathered before it continues that chain, 1.25 radians behind;
    // any other starts a new chain. The first chain runs 0, -1.25, -2.5 and the second starts at
    // 2.1.
    const bool continues = !joints_.empty() && at->parent() == joints_.back().object;
    const float phase = continues ? joints_.back().phase - kLagPerJoint : kLagPerChain * chains++;
    joints_.push_back({at, at->localRotation(), joint->stiffness, phase});
  }
}

void Cloth::OnEnable() {
  lastPosition_ = object()->position();
  velocity_ = Vec3{0};
}

void Cloth::FollowMotion() {
  const Vec3 position = object()->position();
  // The division relies on LateUpdate returning early when no time has passed.
  const Vec3 velocity = (position - std::exchange(lastPosition_, position)) / Time::delta();
  const float speed = glm::length(velocity);
  // A jump leaves the velocity as it was. From 30 up to the teleport speed, the cloth feels the
  // direction but only a speed of 30.
  if (speed < kTeleportSpeed) {
    const Vec3 felt = speed > kMostSpeed ? velocity * (kMostSpeed / speed) : velocity;
    velocity_ = Lerp(velocity_, felt, 1 - std::exp(-kFollowRate * Time::delta()));
  }
  const float rate = kCalmRipple + kRipplePerSpeed * glm::length(velocity_);
  // Over 20 pi the two waves make 10 and 7 whole turns, so wrapping shows no jerk.
  ripple_ = Repeat(ripple_ + rate * Time::delta(), kRipplePeriod);
}

void Cloth::LateUpdate() {
  if (Time::delta() == 0 || joints_.empty()) return;
  FollowMotion();

  const Quat facing = object()->rotation();
  const Vec3 air = facing * (breeze * (1 + drag * glm::length(velocity_))) - velocity_ * drag;
  const float gust = flutter * glm::length(air);
  for (const Joint& joint : joints_) {
    if (!joint.object) continue;
    const float angle = ripple_ + joint.phase;
    const Vec3 wave{0.7f * std::sin(0.7f * angle), std::sin(angle), 0};
    const Quat parent = joint.object->parent()->rotation();
    const Vec3 pull = glm::conjugate(parent) * (air + facing * wave * gust - kUp);
    const Vec3 modelled = joint.rest * -kUp;
    const Vec3 hanging = Normalized(modelled * joint.stiffness + pull);
    // When the pulls cancel out there is no direction to turn to, and the joint keeps its last
    // rotation.
    if (hanging != Vec3{0}) joint.object->SetLocalRotation(Quat(modelled, hanging) * joint.rest);
  }
}

}  // namespace lumora
