// The puff in which the runner vanishes when a run ends, and the wind of a head start.
#include "engine/animation/particle_system.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

class RunnerFlourishes : public Behaviour {
 public:
  void Describe(Fields& f) override { f("crash", crash_)("sprint", sprint_); }

 private:
  void OnStart() override {
    MainCharacter::_this->oncharDie.Add(this, [this] {
      for (const Ref<ParticleSystem>& burst : crash_) burst->Restart();
    });
  }

  void Update() override {
    const bool due = MainCharacter::_this->stateHeadStart != 0;
    if (due != sprint_->emitting()) due ? sprint_->Play() : sprint_->Stop();
  }

  std::vector<Ref<ParticleSystem>> crash_;
  Ref<ParticleSystem> sprint_;
};

}  // namespace

LUMORA_COMPONENT(RunnerFlourishes);

}  // namespace lumora
