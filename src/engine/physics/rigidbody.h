// A body that physics moves. It slides but never turns or bounces, and every move is swept, so
// nothing is passed through at any speed. Between steps its object is shown part of the way
// between the last two, so that it does not judder; to move the object by hand is to teleport it.
#pragma once

#include <optional>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace lumora {

class Collider;

class Rigidbody : public Component {
 public:
  void Describe(Fields& f) override;

  float mass = 1;
  float friction = 0.6f;
  bool useGravity = true;
  // Moved through its object only; it still gets and gives trigger notices.
  bool kinematic = false;
  bool frozen = false;
  Vec3 velocity{0};

  // Where the last step left it, which its object may lag by less than a step.
  Vec3 position();
  // Goes there without meeting anything on the way.
  void SetPosition(Vec3 position);
  // Goes there during the next step, on top of its velocity, meeting whatever is in the way.
  void MovePosition(Vec3 position) { goal_ = position; }
  // Acts for the next step alone.
  void AddForce(Vec3 force) { force_ += force; }
  Vec3 force() const { return force_; }
  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
  // Drops the velocity and whatever force or move is waiting.
  void Halt();

 private:
  friend class PhysicsWorld;
  struct Blocker {
    Collider* own;
    Collider* other;
    Impact impact;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Step(float seconds, Vec3 gravity);
  void ShowBetweenSteps(float fraction);
  void Show(Vec3 position);
  void Teleport();
  void MoveAcross(Vec3& moved, Vec3 motion);
  void MoveUpright(Vec3& moved, Vec3 motion);
  std::optional<Vec3> Advance(Vec3& moved, Vec3& motion);
  std::optional<Blocker> FirstBlocker(Vec3 offset, Vec3 motion);
  void FindTouches(Vec3 moved);

  Vec3 position_{0};
  Vec3 lastStep_{0}, stepBefore_{0};
  Vec3 shown_{0};
  Vec3 force_{0};
  std::optional<Vec3> goal_;
};

}  // namespace lumora
