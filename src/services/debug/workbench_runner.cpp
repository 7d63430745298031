// The figure of the scene "Workbench", which tries every part of the engine without the game.
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/display.h"
#include "engine/render/environment.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace lumora {
namespace {

constexpr float kSpeed = 8;
constexpr float kSteerSpeed = 3;
constexpr float kLeapImpulse = 5;
// Distance of each side lane from the middle, so x is steered towards -2.5 or 2.5.
constexpr float kLane = 2.5f;

class WorkbenchRunner : public Behaviour {
 public:
  void Describe(Fields& f) override {
    f("figure", figure_)("report", report_)("environment", environment_);
  }

  void OnTriggerEnter(Collider& other) override {
    // Back to the start of the track at height 1, slightly off the middle at random. A lap does
    // not count as a jump.
    if (other.object()->tag == "Lap") return body_->SetPosition({Random::Range(-1.f, 1.f), 1, 0});
    body_->AddImpulse(kUp * kLeapImpulse);
    figure_->Restart("JumpFlip");
    ++jumps_;
  }

  void OnCollisionEnter(const Collision&) override { figure_->Play("Run"); }

 private:
  void Awake() override {
    body_ = object()->Get<Rigidbody>();
    Environment::Current() = environment_;
  }

  void FixedUpdate() override {
    // Running on is part of each step; without a steering touch x stays where it is.
    Vec3 goal = body_->position() + kForward * kSpeed * Time::delta();
    for (const Touch& touch : input::Touches()) {
      if (!touch.steering) continue;
      const float side = touch.position.x < Display::width() / 2 ? -kLane : kLane;
      // Moves at most 3 units a second and stops at the lane, so going from 0 to 2.5 takes about
      // 0.83 seconds. Touches are applied in turn, so one on each side can cancel out.
      goal.x = MoveTowards(goal.x, side, kSteerSpeed * Time::delta());
    }
    body_->MovePosition(goal);
    report_->text = fmt::format("跳跃 {} 次，横向 {:.2f}", jumps_, goal.x);
  }

  Ref<Animator> figure_;
  Ref<Text> report_;
  Environment environment_;
  Ref<Rigidbody> body_;
  int jumps_ = 0;
};

LUMORA_COMPONENT(WorkbenchRunner);

}  // namespace
}  // namespace lumora
