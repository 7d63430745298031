// Steps the bodies; the frame loop's side of physics. The game's side is physics.h.
#pragma once

namespace lumora {

class Rigidbody;

class PhysicsWorld {
 public:
  static void Add(Rigidbody& body);
  static void Remove(Rigidbody& body);

  // Objects stand where physics has them from BeginSteps to EndSteps, and are smoothed otherwise.
  static void BeginSteps();
  static void Step();
  static void EndSteps();
};

}  // namespace lumora
