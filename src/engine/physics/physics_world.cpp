#include "engine/physics/physics_world.h"

#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/touches.h"
#include "engine/scene/time.h"

namespace lumora {
namespace {

std::vector<Rigidbody*> bodies;

}  // namespace

void PhysicsWorld::Add(Rigidbody& body) { bodies.push_back(&body); }

void PhysicsWorld::Remove(Rigidbody& body) { std::erase(bodies, &body); }

void PhysicsWorld::BeginSteps() {
  for (Rigidbody* body : bodies) body->ShowBetweenSteps(1);
}

void PhysicsWorld::Step() {
  for (Rigidbody* body : bodies) body->Step(Time::step(), physics::gravity);
  Touches::Get().Deliver();
}

void PhysicsWorld::EndSteps() {
  for (Rigidbody* body : bodies) body->ShowBetweenSteps(Time::stepFraction());
}

}  // namespace lumora
