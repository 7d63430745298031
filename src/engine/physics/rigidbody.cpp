#include "engine/physics/rigidbody.h"

#include "engine/physics/collider_set.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/touches.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace lumora {
namespace {

// A solid blocks only a body that would go this deep into it. A body resting on one tile therefore
// glides over the edge of the next.
constexpr float kSkin = 0.004f;
constexpr int kMostSlides = 3;
// A surface whose normal is this upright is a floor or a ceiling, not a wall.
constexpr float kLeastFloorNormal = 0.5f;
// A kinematic body that has gone further than this since the last step was put there.
constexpr float kLongestKinematicSweep = 20;

}  // namespace

LUMORA_COMPONENT(Rigidbody);

void Rigidbody::Describe(Fields& f) {
  f("mass", mass)("friction", friction)("useGravity", useGravity)("kinematic", kinematic);
  f("frozen", frozen)("velocity", velocity);
}

void Rigidbody::OnEnable() {
  Teleport();
  PhysicsWorld::Add(*this);
  for (Collider* collider : object()->GetAllInChildren<Collider>()) {
    if (collider->running()) ColliderSet::Get().FindBody(*collider);
  }
}

void Rigidbody::OnDisable() {
  PhysicsWorld::Remove(*this);
  Halt();
}

Vec3 Rigidbody::position() {
  if (kinematic) return object()->position();
  if (object()->position() != shown_) Teleport();
  return position_;
}

void Rigidbody::SetPosition(Vec3 position) {
  position_ = position;
  Show(position);
  if (!Time::inStep()) Teleport();
}

void Rigidbody::Halt() {
  velocity = force_ = Vec3(0);
  goal_.reset();
}

void Rigidbody::Teleport() {
  position_ = lastStep_ = stepBefore_ = shown_ = object()->position();
  goal_.reset();
}

void Rigidbody::Show(Vec3 position) {
  object()->SetPosition(position);
  shown_ = object()->position();
}

void Rigidbody::ShowBetweenSteps(float fraction) {
  if (kinematic) return;
  const Vec3 latest = position();
  Show(fraction < 1 ? Lerp(stepBefore_, latest, fraction) : latest);
}

void Rigidbody::Step(float seconds, Vec3 gravity) {
  const Vec3 start = position();
  Vec3 moved(0);
  if (kinematic) {
    if (glm::distance(start, lastStep_) < kLongestKinematicSweep) moved = start - lastStep_;
    position_ = start;
  } else if (frozen) {
    Halt();
  } else {
    velocity += (force_ / mass + (useGravity ? gravity : Vec3(0))) * seconds;
    const Vec3 motion = goal_.value_or(start) - start + velocity * seconds;
    // Level first, then upright: a body walking on a floor never presses into a seam.
    MoveAcross(moved, {motion.x, 0, motion.z});
    MoveUpright(moved, {0, motion.y, 0});
    position_ = start + moved;
    Show(position_);
  }
  force_ = Vec3(0);
  goal_.reset();
  stepBefore_ = std::exchange(lastStep_, position_);
  FindTouches(moved);
}

void Rigidbody::MoveAcross(Vec3& moved, Vec3 motion) {
  for (int slide = 0; slide < kMostSlides && motion != Vec3(0); ++slide) {
    const std::optional<Vec3> normal = Advance(moved, motion);
    if (!normal) return;
    if (std::abs(normal->y) >= kLeastFloorNormal) continue;
    const Vec3 wall = Normalized({normal->x, 0, normal->z});
    velocity -= wall * std::min(glm::dot(velocity, wall), 0.f);
  }
}

void Rigidbody::MoveUpright(Vec3& moved, Vec3 motion) {
  for (int slide = 0; slide < kMostSlides && motion != Vec3(0); ++slide) {
    const std::optional<Vec3> normal = Advance(moved, motion);
    if (!normal) return;
    if (std::abs(normal->y) < kLeastFloorNormal || velocity.y * normal->y > 0) continue;
    velocity = MoveTowards({velocity.x, 0, velocity.z}, Vec3(0), friction * std::abs(velocity.y));
    return;
  }
}

// Makes as much of `motion` as it can. When blocked it answers the surface's normal, and leaves in
// `motion` the part of the rest that runs along that surface.
std::optional<Vec3> Rigidbody::Advance(Vec3& moved, Vec3& motion) {
  const std::optional<Blocker> blocker = FirstBlocker(moved, motion);
  if (!blocker) {
    moved += motion;
    return {};
  }
  const auto& [fraction, gap] = blocker->impact;
  Touches::Get().Begin(*blocker->own, *blocker->other, blocker->impact);
  moved += motion * fraction - gap.normal * gap.distance;
  motion *= 1 - fraction;
  motion -= gap.normal * std::min(glm::dot(motion, gap.normal), 0.f);
  return gap.normal;
}

std::optional<Rigidbody::Blocker> Rigidbody::FirstBlocker(Vec3 offset, Vec3 motion) {
  std::optional<Blocker> first;
  ColliderSet& set = ColliderSet::Get();
  for (Collider* own : set.carried()) {
    if (own->body() != this || own->trigger()) continue;
    const Shape& shape = own->shape();
    set.ForEachPartner(*own, shape.SweptBounds(offset, motion), [&](Collider& other) {
      if (other.trigger()) return;
      const auto impact = shape.Sweep(other.shape(), offset, motion, kSkin);
      if (impact && (!first || impact->fraction < first->impact.fraction)) {
        first = {own, &other, *impact};
      }
    });
  }
  return first;
}

// The triggers crossed on the way here, and the solids that lie against it without having blocked.
void Rigidbody::FindTouches(Vec3 moved) {
  ColliderSet& set = ColliderSet::Get();
  Touches& touches = Touches::Get();
  for (Collider* own : set.carried()) {
    if (own->body() != this) continue;
    const Shape& shape = own->shape();
    set.ForEachPartner(*own, shape.SweptBounds(-moved, moved), [&](Collider& other) {
      const bool trigger = own->trigger() || other.trigger();
      if ((kinematic && !trigger) || touches.Has(*own, other)) return;
      const Vec3 path = trigger ? moved : Vec3(0);
      const auto impact = shape.Sweep(other.shape(), -path, path, trigger ? 0 : -kSkin);
      if (impact) touches.Begin(*own, other, *impact);
    });
  }
}

}  // namespace lumora
