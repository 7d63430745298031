// Lets the particles at the runner's feet rise only while it runs, with a puff at each landing.
#include "engine/animation/particle_system.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

class GroundDust : public Behaviour {
 public:
  void Describe(Fields& f) override { f("running", running_)("landing", landing_); }

 private:
  void OnStart() override {
    if (!landing_) return;
    MainCharacter::_this->onLanding.Add(this, [this](auto, Vec3) { landing_->Restart(); });
  }

  void Update() override {
    const MainCharacter& runner = *MainCharacter::_this;
    const bool due = runner._isInited && runner.IsCharacterRunning();
    if (std::exchange(rising_, due) == due) return;
    due ? running_->Play() : running_->Stop();
  }

  void OnDisable() override { rising_ = false; }

  Ref<ParticleSystem> running_, landing_;
  bool rising_ = false;
};

}  // namespace

LUMORA_COMPONENT(GroundDust);

}  // namespace lumora
