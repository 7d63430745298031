/*
 * Plays small physics scenes frame by frame and compares what a body was told, and where it ended,
 * with values worked out by hand. The fixture hangs its boxes under one root; Walk adds a Walker
 * that moves its body in each FixedUpdate and turns contact callbacks into strings, so that their
 * order can be checked as one list. TearDown destroys the root and flushes at once, so the boxes
 * do not reach the next test.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"

namespace lumora {
namespace {

using Notices = std::vector<std::string>;

// Drives its body forward every step and writes down what it is told.
class Walker : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override {
    Note("in ", other);
    body->AddForce(kUp * jumpForce);
  }
  void OnTriggerExit(Collider& other) override { Note("out ", other); }
  void OnCollisionEnter(const Collision& hit) override { Note("on ", *hit.collider); }
  void OnCollisionExit(const Collision& hit) override {
    // A body that glides onto the next tile has hardly any downward speed, while one past the last
    // edge has begun to fall; the text tells the two apart.
    Note(body->velocity.y < -0.02f ? "fell off " : "off ", *hit.collider);
  }

  Ref<Rigidbody> body;
  float speed = 0, jumpForce = 0;
  Notices notices;

 private:
  void FixedUpdate() override {
    body->MovePosition(object()->position() + kForward * speed * Time::step());
  }
  void Note(const char* what, Collider& other) { notices.push_back(what + other.object()->name); }
};

class PhysicsTest : public testing::Test {
 protected:
  void SetUp() override { physics::gravity = {0, -35, 0}; }
  void TearDown() override {
    Destroy(root);
    FlushDestroyed();
    Time::SetScale(1);
  }

  Ref<BoxCollider> Box(const char* name, Vec3 at, Vec3 size, bool trigger = false) {
    const Ref<Object> object = Object::Create(name, root);
    object->SetPosition(at);
    const auto box = object->Add<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
  }
  Ref<Walker> Walk(float speed, float z = 1) {
    const Ref<Object> object = Box("walker", {0, 1, z}, {0.8f, 2, 0.8f})->object();
    const auto walker = object->Add<Walker>();
    walker->body = object->Add<Rigidbody>();
    walker->speed = speed;
    return walker;
  }
  static void Run(float seconds) {
    for (int frame = 0; frame < seconds * 30; ++frame) RunFrame(1 / 30.0);
  }

  Ref<Object> root = Object::Create("physics");
};

TEST_F(PhysicsTest, GlidesOverFlushTilesWithoutJudderAndFallsOffTheLast) {
  for (const float origin : {0.f, 20'000.f}) {
    Box("a", {0, -0.5f, origin + 5}, {6, 1, 10});
    Box("b", {0, -0.5f, origin + 15}, {6, 1, 10});
    const auto walker = Walk(18, origin + 1);
    Run(0.1f);
    // Physics takes about 50 steps a second and frames come at 30, so bare steps of 0.36 would
    // move the walker 0.36 or 0.72 a frame. An even 18 / 30 = 0.6 needs the shown position to be
    // blended between steps.
    for (int frame = 0; frame < 25; ++frame) {
      const float before = walker->object()->position().z;
      RunFrame(1 / 30.0);
      EXPECT_NEAR(walker->object()->position().z - before, 0.6f, 0.01f);
      EXPECT_NEAR(walker->object()->position().y, 1, 0.001f);
    }
    Run(0.5f);
    EXPECT_EQ(walker->notices, (Notices{"on a", "on b", "off a", "fell off b"}));
  }
}

TEST_F(PhysicsTest, NothingIsPassedThroughAtThreeUnitsAStep) {
  Box("floor", {0, -0.5f, 300}, {6, 1, 600});
  // Made before "first" but lying farther on. The walker goes from 19 to 22 and clears both in one
  // step, so the order of the enter notices has to come from distance.
  Box("second", {0, 1, 20.6f}, {6, 2, 0.1f}, true);
  Box("first", {0, 1, 20.2f}, {6, 2, 0.1f}, true);
  const auto ghost = Box("ghost", {0, 1, 30}, {6, 2, 1});
  Box("layered", {0, 1, 35}, {6, 2, 1})->object()->SetLayer(LayerByName("Apart"));
  Box("wall", {0, 1, 41}, {6, 2, 0.1f});
  const auto walker = Walk(150);
  physics::IgnoreCollision(*ghost, *walker->object()->Get<Collider>());
  physics::IgnoreLayerCollision(0, LayerByName("Apart"));
  Run(1);
  EXPECT_EQ(walker->notices,
            (Notices{"on floor", "in first", "in second", "out second", "out first", "on wall"}));
  // The wall's near face is at 40.95 and the walker reaches 0.4 ahead of its centre, which leaves
  // 40.55.
  EXPECT_NEAR(walker->body->position().z, 40.55f, 0.01f);
}

TEST_F(PhysicsTest, AForceFromANoticeActsOnceAndTimeScaleZeroHoldsTheBody) {
  Box("floor", {0, -0.5f, 50}, {6, 1, 100});
  Box("pad", {0, 0.5f, 5}, {6, 1, 1}, true);
  const auto walker = Walk(20);
  walker->jumpForce = 1200;
  float peak = 0;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrame(1 / 30.0);
    peak = std::max(peak, walker->body->position().y);
  }
  // For a mass of one, 1200 over a step of 0.02 gives a speed of 24. Gravity takes 0.7 off at each
  // step, so the 34 rising steps add up to 7.99 units; a force that acted for a second step would
  // go far higher.
  EXPECT_NEAR(peak, 1 + 7.99f, 0.02f);

  Time::SetScale(0);
  const Vec3 held = walker->object()->position();
  Run(1);
  EXPECT_EQ(walker->object()->position(), held);
  Time::SetScale(1);
  Run(1);
  EXPECT_NEAR(walker->body->position().y, 1, 0.001f);
}

TEST_F(PhysicsTest, AKinematicBodyNoticesWhatItCrossesButNotWhatItIsPutBeyond) {
  Box("gate", {0, 1, 5}, {6, 2, 0.1f}, true);
  const auto camera = Walk(0);
  camera->body->kinematic = true;
  // Each jump has the gate between its ends, but one enter and one exit are expected: the moves of
  // 99 units count as placing, the one of 8 units as crossing.
  for (const float z : {100.f, 1.f, 9.f}) {
    camera->object()->SetPosition({0, 1, z});
    Run(0.1f);
  }
  EXPECT_EQ(camera->notices, (Notices{"in gate", "out gate"}));
}

TEST_F(PhysicsTest, RaysHonourMasksTriggersScaleAndTheirBuffer) {
  const auto floor = Box("floor", {0, -0.5f, 0}, {2, 1, 2});
  floor->object()->SetLocalScale({-3, 1, 1});
  floor->object()->SetLayer(LayerByName("Floor"));
  const auto zone = Box("zone", {0, 1, 0}, {8, 1, 8}, true);
  Box("around", {0, 5, 0}, {8, 1, 8});
  const Ref<Object> ball = Object::Create("ball", root);
  ball->SetPosition({2.5f, 3, 0});
  ball->Add<SphereCollider>();

  const Ray down{{2.5f, 5, 0}, -kUp};
  RaycastHit hits[2];
  // The ray starts inside "around", which does not count, and then meets ball, zone and floor. The
  // buffer holds two, so the nearest two are kept; a trigger counts unless the caller asks to
  // ignore it.
  ASSERT_EQ(physics::RaycastAll(down, INFINITY, hits), 2);
  EXPECT_NEAR(hits[0].distance, 1.5f, 0.002f);
  EXPECT_EQ(hits[1].collider.get(), zone.get());
  ball->SetActive(false);
  EXPECT_EQ(physics::Raycast(down, 9, ~0u, physics::Triggers::Ignore)->collider.get(), floor.get());
  EXPECT_FALSE(physics::Raycast(down, 4.9f, LayerBit("Floor")));
  EXPECT_FALSE(physics::Raycast({{3.1f, 5, 0}, -kUp}, 9, LayerBit("Floor")));
  // A scale of -3 makes the floor six wide, so its edge is at 3: a box that starts at 2.9 touches
  // it and one that starts at 3.1 does not.
  EXPECT_TRUE(physics::CheckBox({3.4f, 0, 0}, Vec3(0.5f), Quat(), LayerBit("Floor")));
  EXPECT_FALSE(physics::CheckBox({3.6f, 0, 0}, Vec3(0.5f), Quat(), LayerBit("Floor")));
}

}  // namespace
}  // namespace lumora
